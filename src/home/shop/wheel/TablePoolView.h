/*
 * Declares the screen that lists the wheel's possible prizes; it keeps no state besides its
 * widgets.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// Every prize that can be on the wheel.
class TablePoolView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<TablePoolView>(PkgName::Main, ComName::TablePool); }

private:
    // Uses both widget pointers without a null check, so they must be set before it runs.
    void OnCreate() override;

    Button* backBtn{};
    List* list{};

    BOOST_DESCRIBE_CLASS(TablePoolView, (UIComponent), (), (), (backBtn, list))
};

}  // namespace tavrelle
