/*
 * Stores a draw's outcome and puts it on screen. SetOutcome() must have succeeded once before
 * FreshHeading(), which reads the pool directly.
 */
#include "home/draws/DrawOutcomeView.h"

#include <utility>

#include "platform/widgets/lists/ScrollPane.h"

namespace tavrelle {

bool DrawOutcomeView::SetOutcome(std::shared_ptr<LuckyDraw> lucky, std::vector<LuckyDrawItem> items) {
    const SysLuckyDraw* row = lucky ? SysLuckyDrawController::GetBySysId(lucky->sysId) : nullptr;
    if (!row) return false;
    pool = row;
    luckyDraw = std::move(lucky);
    result = std::move(items);
    return true;
}

void DrawOutcomeView::ShowResult() const {
    // Scrolls back first, or a list left further down would show the new outcome from its middle.
    if (ScrollPane* pane = list->GetScrollPane()) pane->SetPosition({});
    list->SetNumItems(result.size());
}

void DrawOutcomeView::FreshHeading() const {
    title->SetText(pool->name);
    ouGroup->SetVisible(pool->IsTenPull());
}

}  // namespace tavrelle
