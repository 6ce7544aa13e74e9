#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "game/rules/tables/SysRole.h"

namespace tavrelle::server {

/// The server's chance. Secrets never come from here.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator(seed) {}

    /// Both ends included.
    int Between(int least, int most) { return std::uniform_int_distribution(least, std::max(least, most))(generator); }
    bool Percent(int chance) { return Between(1, 100) <= chance; }
    /// An index, each as likely as its weight.
    int Weighted(std::span<const int> weights) {
        return std::discrete_distribution<int>(weights.begin(), weights.end())(generator);
    }

    template <class List>
    auto OneOf(const List& list) {
        return list.at(static_cast<std::size_t>(Between(0, static_cast<int>(list.size()) - 1)));
    }

    /// Up to `count` different elements, in random order.
    template <class T>
    std::vector<T> SomeOf(std::vector<T> list, int count) {
        std::ranges::shuffle(list, generator);
        list.resize(std::min(list.size(), static_cast<std::size_t>(count)));
        return list;
    }

    /// The ids of `count` different heroes of a quality.
    std::vector<int> Heroes(int quality, int count) {
        std::vector<int> ids;
        for (const SysRole* hero : SomeOf(SysRoleController::GetListByQuality(quality), count))
            ids.push_back(hero->sysId);
        return ids;
    }

private:
    std::mt19937_64 generator;
};

}  // namespace tavrelle::server
