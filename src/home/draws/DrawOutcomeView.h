#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "game/rules/role/Records.h"
#include "game/rules/tables/SysLuckyDraw.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Group.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// What the result of a draw and the automatic draws share: the pool, its last outcome, and how they are shown.
class DrawOutcomeView : public UIComponent {
protected:
    void OnCreate() override { list->SetVirtual(); }
    /// False, and no change, when the reply named no pool that the tables know.
    bool SetOutcome(std::shared_ptr<LuckyDraw> lucky, std::vector<LuckyDrawItem> items);
    void FreshHeading() const;
    /// Draws the cells in view for the outcome, from its first item.
    void ShowResult() const;
    /// How many draws from the pool the player can pay for.
    int Affordable() const { return pool->costNum > 0 ? roleModel->GetItemNum(pool->costId) / pool->costNum : 0; }

    List* list{};
    TextField* title{};
    Controller* viewCtr{};
    TextField* ouValue{};
    Group* ouGroup{};
    RoleModel* roleModel{};

    const SysLuckyDraw* pool = nullptr;
    std::shared_ptr<LuckyDraw> luckyDraw;
    std::vector<LuckyDrawItem> result;

    BOOST_DESCRIBE_CLASS(DrawOutcomeView, (UIComponent), (), (list, title, viewCtr, ouValue, ouGroup, roleModel), ())
};

}  // namespace tavrelle
