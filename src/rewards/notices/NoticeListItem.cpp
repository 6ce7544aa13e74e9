/*
 * Fills a list row from its notice and opens that notice on a tap.
 */
#include "rewards/notices/NoticeListItem.h"

#include "rewards/notices/NoticeView.h"

namespace tavrelle {

void NoticeListItem::SetView(Component* component) {
    UIComponent::SetView(component);
    // Reads `cfg` at the tap, so a reused row opens its latest notice.
    view->onClick.Add([this] { NoticeView::ShowView(*cfg); });
}

NoticeListItem& NoticeListItem::SetConfig(const SysNotice& notice) {
    cfg = &notice;
    return *this;
}

void NoticeListItem::Fresh() const {
    title->SetText(cfg->title);
    ver->SetText("版本:" + cfg->version);
    redPoint->SetVisible(roleModel->OffersReward(*cfg));
}

}  // namespace tavrelle
