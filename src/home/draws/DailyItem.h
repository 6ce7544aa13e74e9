/*
 * Declares a cell that shows one task row and lets the player claim it. It reads progress from
 * roleModel each time it is drawn and keeps no copy.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "game/rules/tables/SysTask.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A daily task on the draw screen.
class DailyItem final : public UIComponent {
public:
    DailyItem& SetConfig(const SysTask& task);
    void Fresh() const;

private:
    void OnCreate() override;
    Task<> Claim() const;

    TextField* title{};
    TextField* done{};
    Button* getBtn{};
    Controller* viewCtr{};
    RoleModel* roleModel{};
    // Points to the caller's row, which must outlive the cell's use of it; SetConfig() comes
    // before Fresh().
    const SysTask* cfg = nullptr;

    BOOST_DESCRIBE_CLASS(DailyItem, (UIComponent), (), (), (title, done, getBtn, viewCtr, roleModel))
};

}  // namespace tavrelle
