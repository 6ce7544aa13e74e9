#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "game/rules/tables/SysAchi.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// An achievement with its progress and its reward.
class AchiItem final : public UIComponent {
public:
    void SetView(Component* component) override;
    AchiItem& SetConfig(const SysAchi& achievement);
    void Fresh() const;

private:
    int Progress() const { return roleModel->GetAchiDoneNum(cfg->type, cfg->done); }
    Task<> GetAchi() const;

    TextField *desc{}, *done{}, *reward{};
    ProgressBar* progress{};
    Button* getBtn{};
    Component* redPoint{};
    /// The reward's icon, by resource id; the last page is for all the others.
    Controller* viewCtr{};
    Controller* reachedCtr{};
    RoleModel* roleModel{};

    const SysAchi* cfg = nullptr;

    BOOST_DESCRIBE_CLASS(AchiItem, (UIComponent), (), (),
                         (desc, done, reward, progress, getBtn, redPoint, viewCtr, reachedCtr, roleModel))
};

}  // namespace tavrelle
