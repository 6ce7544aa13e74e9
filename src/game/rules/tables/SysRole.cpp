/*
 * Works out what follows from a hero's row: where it earns diamonds, how its element fares in a
 * duel, and how many of its bonds are among given heroes.
 */
#include "game/rules/tables/SysRole.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "core/data/ListExtension.h"
#include "game/rules/tables/SysFuBen.h"

namespace tavrelle {

namespace {

constexpr int kElements = 3;
constexpr int kDungeons = 5;

}  // namespace

bool SysRole::isDiamond(int index) const {
    const std::array flags{b1, b2, b3, b4, b5};
    // Index 0 and any index outside 1 to 4 read b1, so at() stays in range.
    return flags.at(index > 0 && index < kDungeons ? static_cast<std::size_t>(index) : 0) == 1;
}

int SysRole::Fight(int otherP) const {
    if (p == otherP || std::min(p, otherP) < 1 || std::max(p, otherP) > kElements) return 0;
    // An element beats the next one, wrapping round: 3 % 3 + 1 is 1, so 3 beats 1, while 1 leads
    // to 2 and so loses to 3.
    return p % kElements + 1 == otherP ? 1 : -1;
}

const std::string& SysRole::GetUpDesc() const {
    // A text already held is returned as it is; flags changed later do not alter it.
    if (upDesc) return *upDesc;
    if (std::ranges::count(std::array{b1, b2, b3, b4, b5}, 1) == kDungeons) return upDesc.emplace("全部");
    std::vector<std::string> names;
    for (int index = 0; index < kDungeons; ++index) {
        const SysFuBen* dungeon = isDiamond(index) ? SysFuBenController::GetByIndex(index) : nullptr;
        if (dungeon) names.push_back(dungeon->name);
    }
    return upDesc.emplace(fmt::format("{}", fmt::join(names, "、")));
}

int SysRole::GetJbNum(std::span<const int> heroes) const {
    return static_cast<int>(
        std::ranges::count_if(jbs, [heroes](int bond) { return ListExtension::Contains(heroes, bond); }));
}

}  // namespace tavrelle
