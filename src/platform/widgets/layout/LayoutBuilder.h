#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/engine/run/Action.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// A mistake in a layout, with the file and line where it stands.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Makes the widgets that a packed layout describes (see docs/layouts.md). The packer runs it over every layout,
/// so what it refuses fails the build.
class LayoutBuilder {
public:
    static std::shared_ptr<Component> Build(pugi::xml_node layout);

private:
    /// Some pages of one controller.
    struct Pages {
        Controller* controller = nullptr;
        std::vector<int> indices;
        bool IsSelected() const;
    };

    explicit LayoutBuilder(Component& root) : root(root) {}
    void Fill(Widget& widget, pugi::xml_node element);
    void AddPart(Widget& widget, pugi::xml_node element);
    void SetAttribute(Widget& widget, pugi::xml_attribute attribute);
    void FollowPages(Widget& widget, pugi::xml_node element);
    void AddTransition(pugi::xml_node element);
    Transition::Step ReadStep(pugi::xml_node element) const;
    Pages ReadPages(Attribute value) const;

    Component& root;
    /// What refers to children by name waits until they all exist.
    std::vector<std::pair<pugi::xml_node, Action>> later;
};

}  // namespace tavrelle
