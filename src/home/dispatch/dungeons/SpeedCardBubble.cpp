/*
 * Matches buttons to card kinds by position alone, both for taps and for titles, so a new kind
 * needs its button at the same index.
 */
#include "home/dispatch/dungeons/SpeedCardBubble.h"

#include <cstddef>

#include <fmt/format.h>

#include "ui/manager/SortingOrder.h"

namespace tavrelle {

void SpeedCardBubble::SetView(Component* component) {
    UIComponent::SetView(component);
    view->SetSortingOrder(SortingOrder::Popup);
    // The button pointers start out null, so they are read only after the base class's SetView.
    for (std::size_t kind = 0; kind < kSpeedUpCards.size(); ++kind)
        Buttons()[kind]->onClick.Add([this, kind] { OnPick(kSpeedUpCards[kind]); });
}

void SpeedCardBubble::FreshCounts() const {
    for (std::size_t kind = 0; const SpeedUpCard& card : kSpeedUpCards)
        Buttons()[kind++]->SetTitle(fmt::format("{0}分钟x{1}", card.minutes, roleModel->GetItemNum(card.sysId())));
}

}  // namespace tavrelle
