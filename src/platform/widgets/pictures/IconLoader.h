#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// Shows whatever its address names: a picture or a component of a package ("Package/name").
class IconLoader final : public Component {
public:
    IconLoader() { passThrough = true; }

    const std::string& Url() const { return url; }
    void SetUrl(std::string value);
    /// Null unless a component is shown.
    Component* LoadedComponent() const;

    bool SetAttribute(std::string_view key, Attribute value) override;

private:
    std::string url;
};

}  // namespace tavrelle
