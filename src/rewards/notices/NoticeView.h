/*
 * Declares the screen for a single notice, which is opened through ShowView so that it has a
 * notice before it is filled.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/Item.h"
#include "game/RoleModel.h"
#include "game/rules/tables/SysNotice.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// One notice, with its reward.
class NoticeView final : public UIComponent {
public:
    static void ShowView(const SysNotice& notice);

private:
    void OnCreate() override;
    void Fresh();
    // Called on filling and after a claim, so the button follows the role's current state.
    void FreshGetBtn() const { getBtn->SetVisible(roleModel->OffersReward(*config)); }
    Task<> GetNoticeReward() const;

    TextField *ver{}, *time{}, *tipDesc{}, *noticeLab{};
    Button *getBtn{}, *backBtn{};
    /// Scrolls over `noticeLab`.
    Component* noticeList{};
    List* itemList{};
    Component* claimedMark{};
    RoleModel* roleModel{};

    // Borrowed from the caller and null until ShowView sets it.
    const SysNotice* config = nullptr;
    // The reward items made from `config`, indexed by the item renderer.
    std::vector<Item> rewards;

    BOOST_DESCRIBE_CLASS(NoticeView, (UIComponent), (), (),
                         (ver, time, tipDesc, noticeLab, getBtn, backBtn, noticeList, itemList, claimedMark, roleModel))
};

}  // namespace tavrelle
