/*
 * Declares a notice row that is given its notice first and drawn afterwards.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "game/rules/tables/SysNotice.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A row of the notice list; a tap opens the notice.
class NoticeListItem final : public UIComponent {
public:
    void SetView(Component* component) override;
    NoticeListItem& SetConfig(const SysNotice& notice);
    void Fresh() const;

private:
    TextField *title{}, *ver{};
    Component* redPoint{};
    RoleModel* roleModel{};

    // Borrowed, so the notice must outlive the row. It is null until SetConfig, which has to run
    // before Fresh or a tap reads it.
    const SysNotice* cfg = nullptr;

    BOOST_DESCRIBE_CLASS(NoticeListItem, (UIComponent), (), (), (title, ver, redPoint, roleModel))
};

}  // namespace tavrelle
