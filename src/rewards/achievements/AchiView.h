/*
 * Declares the achievement screen, whose list shows one group at a time while badges cover all
 * three tabs. The chosen group and its entries live here between refreshes, so activating the view
 * again rebuilds the same tab.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "game/RoleModel.h"
#include "game/rules/tables/SysAchi.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The achievements, on three tabs. The tab stays as it was left.
class AchiView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<AchiView>(PkgName::Main, ComName::Achi); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void FreshList();
    void FreshTabBadges() const;
    // Updates the tab badges only; the rows on display are left as they are.
    void AchiDone(const JsonValue& /*ids*/) const { FreshTabBadges(); }

    Controller* viewCtr{};
    Button *roleBtn{}, *starBtn{}, *drawBtn{}, *backBtn{};
    Component *roleRedPoint{}, *starRedPoint{}, *drawRedPoint{};
    List* list{};
    RoleModel* roleModel{};

    /// The group that is shown, 1 to 3.
    int type = 1;
    // One pointer per row, in list order. The table entries are not owned here, and FreshList
    // replaces the whole set.
    std::vector<const SysAchi*> cfgs;

    BOOST_DESCRIBE_CLASS(AchiView, (UIComponent), (), (),
                         (viewCtr, roleBtn, starBtn, drawBtn, backBtn, roleRedPoint, starRedPoint, drawRedPoint, list,
                          roleModel))
};

}  // namespace tavrelle
