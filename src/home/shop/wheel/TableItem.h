#pragma once

#include <functional>

#include <boost/describe/class.hpp>

#include "game/rules/tables/SysTable.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A prize of the wheel, in the colour of its grade.
class TableItem final : public UIComponent {
public:
    void SetView(Component* component) override;
    TableItem& SetInfo(int rowId);
    /// A tap passes it the row's id.
    TableItem& SetCallBack(std::function<void(int)> action);
    /// An id that the tables lack, such as 0, makes an empty cell.
    void Fresh();

private:
    Controller* viewCtr{};
    Button* itemCom{};
    /// The grade's name, where the cell has room for it.
    TextField* n5{};

    int sysId = 0;
    const SysTable* cfg = nullptr;
    std::function<void(int)> callback;

    BOOST_DESCRIBE_CLASS(TableItem, (UIComponent), (), (), (viewCtr, itemCom, n5))
};

}  // namespace tavrelle
