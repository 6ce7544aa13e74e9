#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

#include "platform/engine/graphics/Geometry.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// What a progress bar's "title" child says.
enum class ProgressTitle { ValueAndMax, Value, Percent };
BOOST_DESCRIBE_ENUM(ProgressTitle, ValueAndMax, Value, Percent)

/// A component whose child "bar" is as wide as the share of the maximum that the value has reached.
/// Full, the bar is as far from the right edge as from the left.
class ProgressBar final : public Component {
public:
    double Value() const { return value; }
    void SetValue(double newValue);
    double Max() const { return max; }
    void SetMax(double newMax);
    void SetTitleType(ProgressTitle type);
    Tween TweenValue(double to, float seconds);

    bool SetAttribute(std::string_view key, Attribute attribute) override;

private:
    void OnResized(Vec2 oldSize) override;
    void Redraw();

    double value = 0;
    double max = 100;
    ProgressTitle titleType = ProgressTitle::ValueAndMax;
};

}  // namespace tavrelle
