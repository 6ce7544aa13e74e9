/*
 * Declares the notice list screen, whose rows come from pointers gathered on creation and are
 * counted again on each activation.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "game/rules/tables/SysNotice.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The notices, newest first.
class NoticeListView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<NoticeListView>(PkgName::Main, ComName::NoticeList); }

private:
    void OnCreate() override;
    // Relies on OnCreate having filled `list` and set the renderer.
    void OnActivate() override { noticeList->SetNumItems(list.size()); }
    Task<> GetNoticeRewards() const;

    Button *backBtn{}, *allGetBtn{};
    List* noticeList{};
    RoleModel* roleModel{};

    // Points at notices owned elsewhere, so sorting moves only pointers and the rows can keep
    // them.
    std::vector<const SysNotice*> list;

    BOOST_DESCRIBE_CLASS(NoticeListView, (UIComponent), (), (), (backBtn, allGetBtn, noticeList, roleModel))
};

}  // namespace tavrelle
