#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// A component with a caption and an icon: its children named "title" and "icon".
class Label : public Component {
public:
    std::string Title() const;
    void SetTitle(std::string text);
    /// The text field that shows the caption; null when there is none.
    TextField* TitleField() const;

    bool SetAttribute(std::string_view key, Attribute value) override;
};

}  // namespace tavrelle
