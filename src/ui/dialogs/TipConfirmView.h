/*
 * Declares a text-only bubble with two ways to open it: one takes size, direction and alignment
 * from the caller, the other uses the constants below.
 */
#pragma once

#include <string>
#include <utility>

#include <boost/describe/class.hpp>

#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/text/Align.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Stage.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A bubble with a description. A touch outside closes it.
class TipConfirmView final : public UIComponent {
public:
    // Part of the size that ShowView passes on; ShowViewGlobal has its caller give one.
    static constexpr float width = 400;
    static constexpr float height = 500;

    static void ShowViewGlobal(Widget* item, std::string desc, float w, float h, PopupDirection dir,
                               Align type = Align::Center);
    /// In the standard size, on top of the item.
    static void ShowView(Widget* item, std::string desc);

    void SetDesc(std::string text) const { title->SetText(std::move(text)); }
    void SetAlignType(Align type) const { title->SetAlign(type); }

private:
    // Shows the popup before setting text and alignment, as both need the bubble it returns.
    static TipConfirmView& Open(Widget* item, std::string desc, Vec2 size, PopupDirection dir, Align type);

    TextField* title{};

    BOOST_DESCRIBE_CLASS(TipConfirmView, (UIComponent), (), (), (title))
};

}  // namespace tavrelle
