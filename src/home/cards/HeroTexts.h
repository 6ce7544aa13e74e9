#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "core/text/ColorExtension.h"
#include "core/text/StringExtension.h"
#include "game/rules/role/Hero.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysRole.h"
#include "platform/engine/graphics/Color.h"

namespace tavrelle {

/// What all hero cards write alike.
struct HeroTexts {
    static std::string Rank(const SysRole& hero) { return "No:" + hero.rank; }
    static std::string Rebirths(const Hero& hero, int extraStars = 0) {
        return fmt::format("{0}转{1}★", hero.live, std::int64_t{hero.GetTotalStar()} + extraStars);
    }

    /// The name of a compact card, under a line about the hero's rebirths if it has any.
    static std::string NameLine(const SysRole& row, const Hero& hero, int extraStars) {
        constexpr int kRebirthSize = 30;
        return hero.live > 0
                   ? StringExtension::Green(StringExtension::Size(Rebirths(hero, extraStars) + "\n", kRebirthSize)) +
                         row.name
                   : row.name;
    }

    /// The lucky star's name is golden.
    static Color NameColor(const SysRole* hero, const Role& role) {
        return hero && hero->sysId == role.luckyStar ? ColorExtension::ToColor("FEFE00") : Color::White();
    }
};

}  // namespace tavrelle
