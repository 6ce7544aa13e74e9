/*
 * Shows one notice and lets its reward be claimed. ShowView pushes the screen, hands it the notice
 * and then fills it, as Fresh and the claim both read `config`. A claim goes through
 * RoleController, and only a success plays the sound and checks the button again.
 */
#include "rewards/notices/NoticeView.h"

#include "core/audio/Sound.h"
#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "game/rules/tables/PairList.h"
#include "home/cards/ResourceItem.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

void NoticeView::ShowView(const SysNotice& notice) {
    auto& screen = UIManager::PushView<NoticeView>(PkgName::Main, ComName::Notice);
    screen.config = &notice;
    screen.Fresh();
}

void NoticeView::OnCreate() {
    AutoBindGObject(noticeList);
    backBtn->onClick.Add([] { PopView(); });
    getBtn->onClick.Add([this] { GetNoticeReward(); });
    itemList->SetVirtual();
    itemList->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<ResourceItem>(cell).SetInfo(rewards.at(index).sysId, rewards.at(index).num).Fresh();
    });
}

void NoticeView::Fresh() {
    rewards = ItemsOf(config->rewards);
    tipDesc->SetVisible(config->rewards.empty());
    // Depends on there being rewards, not on their being claimed; the button alone is refreshed
    // after a claim.
    claimedMark->SetVisible(!config->rewards.empty());
    itemList->SetNumItems(rewards.size());
    noticeLab->SetText(StringExtension::Title(config->title) + "\n\n" + config->description);
    // Back to the top, so that the text is read from its title.
    noticeList->GetScrollPane()->SetPosition({});
    ver->SetText(config->version);
    time->SetText(config->updateTime);
    FreshGetBtn();
}

Task<> NoticeView::GetNoticeReward() const {
    if (!roleModel->IsGetNoticeReward(config->sysId)) co_return PopTip("无奖励可领取");
    if (!(co_await RoleController::GetNoticeReward(config->sysId)).IsOk()) co_return;
    PlayEffect(Sound::kClaim);
    FreshGetBtn();
}

}  // namespace tavrelle
