/*
 * Declares a pushed screen that mirrors the role model's items. Any item change while it listens
 * leads to a full reload through Fresh.
 */
#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/Item.h"
#include "game/RoleModel.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/text/TextField.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The player's held items; a tap on a choice pack opens it.
class BackpackView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<BackpackView>(PkgName::Main, ComName::Backpack); }

private:
    void OnCreate() override;
    void OnActivate() override;
    // The id and number go unused: an item may have appeared or run out, which changes the list's
    // length and not just one cell.
    void OnItemChange(int /*sysId*/, int /*num*/) { Fresh(); }
    void Fresh();

    Button* backBtn{};
    List* list{};
    TextField* listTip{};
    RoleModel* roleModel{};
    // A snapshot from the last Fresh; the renderer indexes it, so its size must match the list's
    // item count.
    std::vector<std::shared_ptr<Item>> datas;

    BOOST_DESCRIBE_CLASS(BackpackView, (UIComponent), (), (), (backBtn, list, listTip, roleModel))
};

}  // namespace tavrelle
