/*
 * Declares the screen that holds both squad panels and routes events to them. The components are
 * bound by name through the class description, while the panels are attached to them in
 * OnCreate().
 */
#pragma once

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "home/dispatch/squads/SquadPanel.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The two mercenary squads, which earn while the player is away.
class MercView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<MercView>(PkgName::Main, ComName::Merc); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnSquadChange() const { goldPanel->FreshSquad(); }
    void OnSquad2Change() const { diamondPanel->FreshSquad(); }
    void OnRoleChange(const JsonValue& data) const;

    Component *dishaCom{}, *tianCom{};
    Button* backBtn{};
    // Left out of the description below because they are not elements of the layout. OnCreate()
    // must have set them before a handler runs.
    SquadPanel *goldPanel = nullptr, *diamondPanel = nullptr;

    BOOST_DESCRIBE_CLASS(MercView, (UIComponent), (), (), (dishaCom, tianCom, backBtn))
};

}  // namespace tavrelle
