/*
 * Describes notice rows, looked up by id, whose rewards are a flat list of resource ids and
 * amounts.
 */
#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "game/rules/tables/PairList.h"
#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// A notice to all players.
struct SysNotice {
    static constexpr std::string_view kTable = "SysNotice";

    int sysId = 0;
    std::string version, title, description, updateTime;
    // When empty, RoleState::OffersReward is false, whether or not the notice was claimed.
    PairList rewards;
};
BOOST_DESCRIBE_STRUCT(SysNotice, (), (sysId, version, title, description, updateTime, rewards))

struct SysNoticeController : SysIdReader<SysNotice> {};

}  // namespace tavrelle
