/*
 * Describes the rows that give a boss's full health, and finds one by its level, which serves as
 * the key.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// A boss's full health at one level.
struct SysBoss {
    static constexpr std::string_view kTable = "SysBoss";

    int level = 0;
    int HP = 0;
};
BOOST_DESCRIBE_STRUCT(SysBoss, (), (level, HP))

struct SysBossController : TableReader<SysBoss> {
    static const SysBoss* GetByLevel(int level) { return Unique<&SysBoss::level>(level); }
};

}  // namespace tavrelle
