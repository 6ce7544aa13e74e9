#pragma once

#include <boost/describe/enum.hpp>

namespace tavrelle {

/// What the squad picker is opened for. The names are its titles.
enum class FightType {
    竞技场防守 = 0,
    竞技场挑战 = 1,
    闯关 = 2,
    调整编队1 = 10,
    调整编队2,
    调整编队3,
    调整编队4,
    调整编队5
};
BOOST_DESCRIBE_ENUM(FightType, 竞技场防守, 竞技场挑战, 闯关, 调整编队1, 调整编队2, 调整编队3, 调整编队4, 调整编队5)

}  // namespace tavrelle
