/*
 * Passes a tap on to the callback together with the pack's id, which is read at the moment of the
 * tap, so a later SetInfo takes effect without rewiring.
 */
#include "home/shop/packs/OpenGiftItem.h"

#include <utility>

#include "platform/engine/run/Action.h"

namespace tavrelle {

void OpenGiftItem::SetView(Component* component) {
    UIComponent::SetView(component);
    view->onClick.Add([this] { Call(callback, sysId); });
}

OpenGiftItem& OpenGiftItem::SetInfo(int pack) {
    sysId = pack;
    return *this;
}

OpenGiftItem& OpenGiftItem::SetCallBack(std::function<void(int)> action) {
    callback = std::move(action);
    return *this;
}

}  // namespace tavrelle
