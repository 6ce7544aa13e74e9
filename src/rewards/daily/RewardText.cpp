/*
 * Picks the wording and colour of a reward by comparing its resource id with the known kinds in
 * turn.
 */
#include "rewards/daily/RewardText.h"

#include <fmt/format.h>

#include "core/text/StringExtension.h"
#include "game/rules/tables/SysResource.h"

namespace tavrelle {

std::string RewardText(Item reward) {
    using Resources = SysResourceController;
    const auto [sysId, num] = reward;
    // The amount is not checked, so 0 gold still reads "0金币". Callers that want no line for
    // nothing must test it first.
    if (sysId == Resources::GetGoldSysId()) return StringExtension::Gold(fmt::format("{0}金币", num));
    if (sysId == Resources::GetDiaSysId()) return StringExtension::BlueDia(fmt::format("{0}钻石", num));
    if (sysId == Resources::GetStoneSysId()) return StringExtension::BlueSea(fmt::format("{0}玉石", num));
    if (sysId == Resources::GetSpeedUp15SysId()) return fmt::format("15分钟加速卡x{0}", num);
    if (sysId == Resources::GetSpeedUp30SysId()) return fmt::format("30分钟加速卡x{0}", num);
    if (sysId == Resources::GetSpeedUp60SysId()) return fmt::format("60分钟加速卡x{0}", num);
    // An unknown id ends here as empty text, which callers join in like any other.
    return sysId == Resources::GetBreakSysId() ? StringExtension::Red(fmt::format("突破石x{0}", num)) : "";
}

}  // namespace tavrelle
