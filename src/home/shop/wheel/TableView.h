#pragma once

#include <array>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/Item.h"
#include "core/data/JsonValue.h"
#include "game/RoleModel.h"
#include "home/shop/wheel/WheelRing.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Task.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/pictures/Image.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The prize wheel. The server picks the prize; the wheel then runs to it, and only there are the items announced.
class TableView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<TableView>(PkgName::Main, ComName::Table); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnRoleChange(const JsonValue& data);
    /// While the wheel spins, the button only says so.
    void WireWhileStill(Button* button, Action action) const;

    void SetSkip(bool value);
    void FreshCounts() const;
    void FreshCells();
    void FreshRecord(bool animated);
    void DrawRecord(int index, const Component& cell) const;
    void Highlight(int cell) const;

    void OnFresh() const;
    Task<> Draw();
    void Spin(int cell);
    void OnSpinStep(int step);
    void Land(int cell);

    Button *helpBtn{}, *backBtn{}, *drawBtn{}, *skipBtn{}, *freshBtn{}, *poolBtn{};
    Component *drawCom{}, *adCom{}, *recordCom{};
    TextField *drawNumText{}, *drawTaskText{}, *adNumText{}, *adTaskText{};
    List *list{}, *recordList{};
    Image* needle{};
    Transition* won{};
    RoleModel* roleModel{};

    /// The wheel row of each cell; 0 for an empty one.
    std::array<int, WheelRing::kCells> rewards{};
    /// The results as listed: the newest joins them only when its spin ends.
    std::vector<int> record;
    /// What the last draw changed.
    std::vector<Item> itemList;
    /// The path of the spin, and the last step of it that was shown.
    std::vector<int> actionList;
    int actionId = -1;
    Tween tween;
    bool isSkip = false;
    bool actionning = false;

    BOOST_DESCRIBE_CLASS(TableView, (UIComponent), (), (),
                         (helpBtn, backBtn, drawBtn, skipBtn, freshBtn, poolBtn, drawCom, adCom, recordCom, drawNumText,
                          drawTaskText, adNumText, adTaskText, list, recordList, needle, won, roleModel))
};

}  // namespace tavrelle
