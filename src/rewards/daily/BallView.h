#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextField.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The reward of a balloon that the player has caught: as it is, or multiplied for an advert.
class BallView final : public UIComponent {
public:
    static void ShowView() { UIManager::ShowView<BallView>(PkgName::Main, ComName::Ball); }

private:
    void OnCreate() override;
    void OnActivate() override;
    std::string RewardFor(int multiple) const;
    Task<> Claim();
    void OnClaimed();

    Button *getBtn{}, *get10Btn{}, *backBtn{};
    TextField* reward{};
    RoleModel* roleModel{};

    BOOST_DESCRIBE_CLASS(BallView, (UIComponent), (), (), (getBtn, get10Btn, backBtn, reward, roleModel))
};

}  // namespace tavrelle
