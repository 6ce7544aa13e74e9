/*
 * Loads and sorts the notices on creation, draws them in a virtual list and claims notice rewards
 * with a single request.
 */
#include "rewards/notices/NoticeListView.h"

#include <algorithm>
#include <functional>

#include "core/audio/Sound.h"
#include "game/RoleController.h"
#include "platform/widgets/tree/Component.h"
#include "rewards/notices/NoticeListItem.h"

namespace tavrelle {

void NoticeListView::OnCreate() {
    list = SysNoticeController::GetList();
    // Descending by `sysId`, so 3, 9, 5 is shown as 9, 5, 3.
    std::ranges::sort(list, std::greater(), &SysNotice::sysId);

    backBtn->onClick.Add([] { PopView(); });
    allGetBtn->onClick.Add([this] { GetNoticeRewards(); });
    noticeList->SetVirtual();
    noticeList->SetItemRenderer(
        [this](int index, Component* cell) { AddComponent<NoticeListItem>(cell).SetConfig(*list.at(index)).Fresh(); });
}

Task<> NoticeListView::GetNoticeRewards() const {
    if (!roleModel->HasNoticeReward()) co_return PopTip("暂无可领取的公告奖励");
    if (!(co_await RoleController::GetNoticeRewards()).IsOk()) co_return;
    PlayEffect(Sound::kClaim);
    // The count is unchanged; it is set again to have the rows drawn anew, as a claim can change
    // their red points.
    noticeList->SetNumItems(list.size());
}

}  // namespace tavrelle
