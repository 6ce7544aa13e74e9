/*
 * Declares a shop cell that is set up in steps: SetView wires the button, SetInfo gives it a good,
 * and Fresh draws it. SetInfo returns the cell so that the calls can be chained.
 */
#pragma once

#include <memory>

#include <boost/describe/class.hpp>

#include "game/rules/role/Records.h"
#include "game/rules/tables/SysStore.h"
#include "home/cards/ResourceItem.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// One good in the shop; a tap on its button buys one piece.
class StoreItem final : public UIComponent {
public:
    void SetView(Component* component) override;
    StoreItem& SetInfo(std::shared_ptr<Goods> slot);
    void Fresh() const;

private:
    // Worked out anew by Fresh from stock and price, and never stored.
    enum class State { SoldOut, Free, Priced };

    Task<> Buy() const;

    Controller* viewCtr{};
    Component *goodsCom{}, *redPoint{};
    Button* buyBtn{};
    TextField *priceText{}, *numText{}, *discountText{};
    ResourceItem* resourceItem = nullptr;

    std::shared_ptr<Goods> goods;
    // Null if the table has no row for the good; Fresh checks this before reading it.
    const SysStore* config = nullptr;

    BOOST_DESCRIBE_CLASS(StoreItem, (UIComponent), (), (),
                         (viewCtr, goodsCom, redPoint, buyBtn, priceText, numText, discountText))
};

}  // namespace tavrelle
