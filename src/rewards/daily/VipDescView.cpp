/*
 * Fills a bubble that shows one VIP level at a time. ShowView opens it by a widget, activation
 * starts it on the player's own level, and the two buttons step from there. Each step goes through
 * ShowLevel, which redraws all the parts that depend on the level.
 */
#include "rewards/daily/VipDescView.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/data/Item.h"
#include "core/text/StringExtension.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysVip.h"
#include "platform/widgets/tree/Stage.h"
#include "rewards/daily/RewardText.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

using Resources = SysResourceController;

/// Of the speed-up cards, and of the souls, only the first kind that the level gives is named.
std::string Describe(const SysVip& row) {
    // These three lines appear even for an amount of 0, unlike the later ones, which need an
    // amount above 0.
    std::vector lines{RewardText({Resources::GetGoldSysId(), row.gold}),
                      RewardText({Resources::GetDiaSysId(), row.diamond}),
                      RewardText({Resources::GetStoneSysId(), row.stone})};
    // The order decides which card is named: with time15 at 0, time30 at 2 and time60 at 1, the
    // text has two 30-minute cards and leaves out the 60-minute one.
    const std::array cards{Item{Resources::GetSpeedUp15SysId(), row.time15},
                           Item{Resources::GetSpeedUp30SysId(), row.time30},
                           Item{Resources::GetSpeedUp60SysId(), row.time60}};
    const auto* card = std::ranges::find_if(cards, [](const Item& item) { return item.num > 0; });
    if (card != cards.end()) lines.push_back(RewardText(*card));
    if (row.adFree > 0) lines.push_back(fmt::format("免广告券x{}", row.adFree));
    if (row.soul1 > 0) {
        lines.push_back(StringExtension::Green(fmt::format("普通灵魂石x{}", row.soul1)));
    } else if (row.soul2 > 0) {
        lines.push_back(StringExtension::Red(fmt::format("SSR灵魂石x{}", row.soul2)));
    }
    if (row.breakStone > 0) lines.push_back(RewardText({Resources::GetBreakSysId(), row.breakStone}));
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

void VipDescView::ShowView(Widget* item) {
    const auto& bubble =
        UIManager::ShowPopup<VipDescView>(PkgName::Common, ComName::VipDesc, item, PopupDirection::Down);
    UIManager::LeftToLeft(item, bubble.view, true);
}

void VipDescView::SetView(Component* component) {
    // Comes first because the button pointers start out null and are used right below.
    UIComponent::SetView(component);
    // Each button shows only while there is a level on its side.
    preBtn->onClick.Add([this] { ShowLevel(level - 1); });
    nextBtn->onClick.Add([this] { ShowLevel(level + 1); });
}

void VipDescView::ShowLevel(int newLevel) {
    level = newLevel;
    // A level without a row gives null; its experience and description are then blank, but paging
    // still works.
    const SysVip* row = SysVipController::GetByLevel(level);
    lv->SetText("vip等级:" + StringExtension::White(std::to_string(level)));
    exp->SetText(row ? "vip经验:" + StringExtension::White(std::to_string(row->score)) : "");
    desc->SetText(row ? Describe(*row) : "");
    // At level 1 only the next button shows, at 20 only the previous one. A player at level 0 can
    // page up to 1.
    preBtn->SetVisible(level > 1);
    nextBtn->SetVisible(level < maxLevel);
    viewCtr->SetSelectedIndex(level == roleModel->main.vip);
}

}  // namespace tavrelle
