/*
 * Shows toasts from pooled labels and tracks the ones on show in `tips()`. ShowView takes a label,
 * places it below the others, lists it and sets its text; when the transition ends, the label
 * leaves the list and goes back to the pool.
 */
#include "ui/dialogs/TipView.h"

#include <algorithm>

#include "platform/engine/run/RunLocal.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/manager/SortingOrder.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

void TipView::ShowView(const std::string& msg) {
    if (msg.empty()) return;
    auto& tip = UIManager::GetGComponentAndBindComponent<TipView>(&Stage::Root(), PkgName::Common, tipName);
    // Comes before the toast is listed, or it would be stacked below itself.
    tip.StackBelow(tips());
    tips().push_back(&tip);
    tip.SetMessage(msg);
}

std::vector<TipView*>& TipView::tips() {
    static RunLocal<std::vector<TipView*>> showing;
    return *showing;
}

void TipView::ChangePositions() {
    // Counts down, so of three toasts the oldest gets 3 and sits highest.
    for (int off = static_cast<int>(tips().size()); const TipView* tip : tips()) tip->ChangePosition(off--);
}

void TipView::ChangePosition(int off) const {
    const float height = Stage::Root().Height();
    view->SetPosition({view->X(), height - view->Height() * static_cast<float>(off) - height / 3});
}

void TipView::StackBelow(const std::vector<TipView*>& showing) const {
    CenterY(&Stage::Root());
    float top = view->Y();
    // With a centred top of 500 and a toast drawn down to 540, the new top is 552.
    for (const TipView* other : showing) top = std::max(top, other->Drawn().End().y + kGap);
    view->SetPosition({view->X(), std::min(top, Stage::Root().Height() - view->Height() - kGap)});
}

void TipView::OnCreate() {
    view->SetSortingOrder(SortingOrder::Label_Tip);
    view->SetSize({Stage::Root().Width(), view->Height()});
    Center(&Stage::Root());
    title->SetAlign(align);
}

void TipView::OnActivate() {
    // The window may have been resized while the label lay in its pool.
    CenterX(&Stage::Root());
    show->Play([this] {
        std::erase(tips(), this);
        PutGComponet(view);
    });
}

}  // namespace tavrelle
