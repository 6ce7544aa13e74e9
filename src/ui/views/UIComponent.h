#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "core/audio/AudioManager.h"
#include "core/text/StringExtension.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/text/TextInput.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// The base of every view, cell and popup: an object bound to one designed component. Its described members are
/// filled by name from the component's children, controllers and transitions, and by type from the model registry.
class UIComponent : public BaseComponent {
public:
    /// An override calls this first.
    virtual void SetView(Component* component);
    /// Runs on every request to show a view, and on every reuse of a cell.
    virtual void Reset() {}
    virtual void Batching() { view->batching = true; }
    /// The window's frame has finished opening.
    virtual void ShowEnd();
    /// The close button was clicked.
    virtual void OnClose();
    virtual UIComponent& Show();
    /// A view on a stack stays there; `PopView` takes it off.
    virtual void Close();
    /// Floats "+num name" up from this view.
    virtual void OnGetAni(int num, std::string name, Color color);

    /// Fills the members named like the component's elements; grandchildren are not visited.
    void AutoBindGObject(const Component* gcom) const { UIManager::AutoBindGObject(*this, gcom); }

    /// The cell class of `gcom`, made on first use, as a child class of this one.
    template <std::derived_from<UIComponent> T>
    T& AddComponent(Component* gcom, bool isAddAdapater = true) {
        return Adopt(UIManager::AddComponent<T>(gcom, isAddAdapater));
    }
    template <std::derived_from<UIComponent> T>
    T& GetGComponentAndBindComponent(Component* parent, std::string_view pkgName, const std::string& gcomName,
                                     const std::string& poolName = {}, bool isAddAdapater = true) {
        return Adopt(UIManager::GetGComponentAndBindComponent<T>(parent, pkgName, gcomName, poolName, isAddAdapater));
    }
    using BaseComponent::AddComponent;

    static void PlayClick() { AudioManager::PlayClick(); }
    static void PlayEffect(std::string_view name, float volume = 1) { AudioManager::PlayEffect(name, volume); }
    static void PopTip(const std::string& msg) { UIManager::PopTip(msg); }
    /// A tip in red, for a shortage or a refusal.
    static void PopRedTip(std::string_view msg) { PopTip(StringExtension::Red(msg)); }

    // Short forms of the view manager's operations.
    template <std::derived_from<UIComponent> T>
    static T& ShowView(const std::string& pkgName, const std::string& comName = {}, bool isShow = true,
                       bool isAsync = false) {
        return UIManager::ShowView<T>(pkgName, comName, isShow, isAsync);
    }
    template <std::derived_from<UIComponent> T>
    static T& PushView(const std::string& name, const std::string& comName = {}, const std::string& tag = {},
                       bool isShow = true, bool isAsync = false) {
        return UIManager::PushView<T>(name, comName, tag, isShow, isAsync);
    }
    static void PopView(const std::string& tag = UIManager::kMainStack) { UIManager::PopView(tag, true); }
    static void PopAllView(const std::string& tag) { UIManager::PopAllView(tag); }
    static void CloseView(const std::string& gcomName) { UIManager::CloseView(gcomName); }
    static void CloseView(const Component* gcom) { UIManager::CloseView(gcom); }
    static void CloseAllView() { UIManager::CloseAllView(); }
    static Component* GetView(const std::string& gcomName) { return UIManager::GetView(gcomName); }
    template <class T = UIComponent>
    static T* GetViewClass(const std::string& gcomName) {
        return UIManager::GetViewClass<T>(gcomName);
    }
    static bool IsShowing(const std::string& viewName) { return UIManager::IsShowing(viewName); }
    static bool IsShowing(const Component* gcom) { return UIManager::IsShowing(gcom); }
    static Component* GetGComponent(Component* parent, std::string_view pkgName, const std::string& gcomName,
                                    const std::string& poolName = {}) {
        return UIManager::GetGComponent(parent, pkgName, gcomName, poolName);
    }
    static void PutGComponet(Component* gcom) { UIManager::PutGComponet(gcom); }
    static void HideItemTip(Component* item) { UIManager::HideItemTip(item); }

    void Center(const Widget* target, float scale = 1) const { UIManager::Center(target, view, scale, 0); }
    void CenterX(const Widget* target, float off = 0) const { UIManager::CenterX(target, view, off); }
    void CenterY(const Widget* target, float off = 0) const { UIManager::CenterY(target, view, off); }
    Vec2 GetLocalToRoot() const { return UIManager::GetLocalToRoot(view); }
    /// Pops the view in; with `lockEvent` nothing can be touched meanwhile.
    void DoViewScale(bool lockEvent);

    Component* view = nullptr;

protected:
    /// The parts of a window's optional frame.
    Button* _viewGButton{};
    Button* _closeGButton{};
    Component* baseView = nullptr;
    Transition* HIDE = nullptr;

private:
    template <class T>
    T& Adopt(T& child) {
        AddChildClass(&child);
        return child;
    }
    void BindFrame();

    BOOST_DESCRIBE_CLASS(UIComponent, (BaseComponent), (), (_viewGButton, _closeGButton), ())
};

}  // namespace tavrelle
