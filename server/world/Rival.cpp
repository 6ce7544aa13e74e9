/*
 * Works out a generated player's id, name, squad and scaled figures from its number alone, so
 * repeated calls agree with nothing stored. Squad seeds its own dice with the number, which makes
 * the order of its draws part of the outcome: moving or adding one changes the squads.
 */
#include "server/world/Rival.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "game/rules/tables/SysRole.h"
#include "server/frame/Dice.h"

namespace tavrelle::server {

namespace {

constexpr std::array kPlaces{"梁山",   "沧州",   "江州",   "郓城",   "清河",   "蓟州",   "孟州",   "青州",
                             "东平",   "汴梁",   "登州",   "浔阳",   "渭州",   "阳谷",   "华阴",   "石碣",
                             "二龙山", "桃花山", "少华山", "清风寨", "快活林", "景阳冈", "十字坡", "野猪林",
                             "芦花荡", "金沙滩", "黄泥冈", "饮马川", "揭阳岭"};
constexpr std::array kCallings{
    "刀客", "醉侠", "书生", "渔翁", "镖师",   "浪子",   "游侠",   "剑痴",   "樵夫",   "猎户",   "掌柜",  "道人", "铁匠",
    "捕头", "教头", "船娘", "琴师", "酒徒",   "棋圣",   "小二",   "都头",   "郎中",   "员外",   "山人",  "头陀", "女侠",
    "马贩", "更夫", "画师", "庄主", "说书人", "夜行客", "小霸王", "神射手", "卖炭翁", "守夜人", "老船工"};
// The two lengths share no factor, so no two rivals share a name.
static_assert(std::gcd(kPlaces.size(), kCallings.size()) == 1 && kPlaces.size() * kCallings.size() >= Rival::kCount);

constexpr int kOneNamelessIn = 23;
constexpr int kFirstId = 10'000, kIdRange = 89'000, kIdStride = 7'919;
constexpr int kMostSquadStars = 275;
constexpr double kSteepness = 3.5;

}  // namespace

std::string Rival::Id() const {
    // Number 1 becomes 17919, and number 12 wraps round to 16028. The stride shares no factor with
    // the range, so the ids stay distinct.
    return std::to_string(kFirstId + number * kIdStride % kIdRange);
}

std::optional<std::string> Rival::Name() const {
    if (number % kOneNamelessIn == 0) return std::nullopt;
    const auto index = static_cast<std::size_t>(number);
    // Both lists advance together and wrap at 29 and 37: number 1 is 沧州醉侠, and number 30 has the
    // same place but another calling, 沧州说书人.
    return std::string(kPlaces.at(index % kPlaces.size())) + kCallings.at(index % kCallings.size());
}

std::vector<HeroLow> Rival::Squad() const {
    Dice dice(static_cast<std::uint64_t>(number));
    // Splits the rivals into six bands: numbers up to 166 get five SSR heroes, 167 gets four, and
    // from 834 on there are none.
    const int ssrCount = (kCount - number) * (kSquadSize + 1) / kCount;
    std::vector<int> heroes = dice.Heroes(Quality::kSsr, ssrCount);
    std::ranges::copy(dice.Heroes(Quality::kNormal, kSquadSize - ssrCount), std::back_inserter(heroes));
    return HeroLow::GetNumberSquad(dice.SomeOf(heroes, kSquadSize), Scaled(kSquadSize, kMostSquadStars));
}

int Rival::Scaled(int least, int most) const {
    // Standing is 1 for the first rival and 0 for the last. From 5 to 275, number 500 gets 28, far
    // below the middle.
    const double standing = static_cast<double>(kCount - number) / (kCount - 1);
    return least + static_cast<int>((most - least) * std::pow(standing, kSteepness));
}

}  // namespace tavrelle::server
