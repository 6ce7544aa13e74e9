#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/lists/ScrollPane.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// A widget made of others, with its controllers and transitions.
class Component : public Widget {
public:
    Component();
    ~Component() override;

    /// Puts the child above all others of its sorting order, also when it is a child already.
    void AddChild(std::shared_ptr<Widget> child);
    void RemoveChild(Widget* child);
    void RemoveChildren();
    /// From the bottom to the top.
    const std::vector<std::shared_ptr<Widget>>& Children() const { return children; }
    /// The children as the design names them: each group is followed by its members.
    std::vector<Widget*> NamedChildren() const;
    /// Null when there is no such child, or it is not a `T`.
    template <class T = Widget>
    T* GetChild(std::string_view childName) const {
        return dynamic_cast<T*>(FindChild(childName));
    }

    Controller* GetController(std::string_view controllerName) const;
    Transition* GetTransition(std::string_view transitionName) const;
    const std::vector<std::unique_ptr<Controller>>& Controllers() const { return controllers; }
    const std::vector<std::unique_ptr<Transition>>& Transitions() const { return transitions; }
    Controller& AddController(std::string controllerName, std::vector<std::string> pages);
    Transition& AddTransition(std::string transitionName);

    /// Null unless the component scrolls.
    ScrollPane* GetScrollPane() const { return scrollPane.get(); }
    Vec2 ScrollOffset() const { return scrollPane ? scrollPane->Position() : Vec2(); }
    /// How much there is to scroll over.
    virtual Vec2 ContentSize() const;

    /// The renderer batches by itself; this records that the program asked for it.
    bool batching = false;

    void Dispose() override;
    bool SetAttribute(std::string_view key, Attribute value) override;

protected:
    void Paint(Canvas& canvas, const Placement& placement) override;
    Widget* HitTestLocal(Vec2 point) override;
    void OnResized(Vec2 oldSize) override;
    void OnShownChanged() override;
    void SyncShown() override;
    virtual void OnScrolled() { Invalidate(); }

    /// Touches on the empty areas go to whatever lies below.
    bool passThrough = false;

private:
    friend class ScrollPane;
    Widget* FindChild(std::string_view childName) const;

    std::vector<std::shared_ptr<Widget>> children;
    std::vector<std::unique_ptr<Controller>> controllers;
    std::vector<std::unique_ptr<Transition>> transitions;
    std::unique_ptr<ScrollPane> scrollPane;
    bool clips = false;
};

}  // namespace tavrelle
