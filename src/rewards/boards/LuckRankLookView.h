/*
 * Declares a popup that ShowView opens and fills from the JSON of a draw.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "game/rules/role/Records.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The popup with what a ranked ten-pull gave.
class LuckRankLookView final : public UIComponent {
public:
    static void ShowView(Widget* item, const JsonValue* datas);

private:
    void OnCreate() override;

    List* lookList{};
    // Refilled by each ShowView; the renderer reads it by index, so the list's item count must
    // equal its size.
    std::vector<LuckyDrawItem> result;

    BOOST_DESCRIBE_CLASS(LuckRankLookView, (UIComponent), (), (), (lookList))
};

}  // namespace tavrelle
