#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/models/PointerField.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/scene/Object.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Element.h"
#include "platform/widgets/tree/Stage.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/manager/LoadResourceAdapter.h"
#include "ui/views/BaseComponent.h"

namespace tavrelle {

class UIComponent;

/// The one way by which screens, overlays, popups, cells and toasts come onto the stage and leave it.
/// There is one view object for each component name, made at its first request and kept for the run.
class UIManager {
public:
    static constexpr int designResolutionX = 1080;
    static constexpr int designResolutionY = 2160;
    /// The stack of the full screens.
    static constexpr const char* kMainStack = "Main";

    static void Init();
    static void OnPopTip(std::function<void(const std::string&)> tipCallback);
    static void OnTouch(std::function<void(Vec2)> touchCallback);
    static void PopTip(const std::string& msg);
    static void Dispose();

    // Packages. Their pictures are released when no showing or stacked view needs them.
    static void LoadResource(const std::string& pkgName, bool resident = false, bool isAsync = false);
    static void UnloadResource(const std::string& pkgName);
    static bool IsUsingPackage(const std::string& pkgName);
    static void AddOrReloadPackage(const std::string& pkgName, bool async);
    static std::shared_ptr<Object> LoadFromResourcesPath(const LoadResourceAdapter& load);
    static Task<> LoadResourceAsync(std::string pkgName, std::string picture);
    static std::string GetPkgNameByComName(const std::string& comName);

    /// The view of a component, reset and, with `isShow`, shown over the whole stage. No stack is touched.
    template <std::derived_from<UIComponent> T>
    static T& ShowView(const std::string& name, const std::string& comName = {}, bool isShow = true,
                       bool isAsync = false) {
        T& view = dynamic_cast<T&>(CreateViewClass(name, comName.empty() ? name : comName, isAsync, Factory<T>));
        view.Reset();
        if (isShow) Show(view.view);
        return view;
    }
    /// As `ShowView`; then closes the top of the stack `tag` (by default the package's name) and goes on top of it.
    template <std::derived_from<UIComponent> T>
    static T& PushView(const std::string& name, const std::string& comName = {}, const std::string& tag = {},
                       bool isShow = true, bool isAsync = false) {
        T& view = ShowView<T>(name, comName, isShow, isAsync);
        Push(tag.empty() ? name : tag, view);
        return view;
    }
    /// Closes and returns the top view, if any; with `show`, the one below comes back.
    static UIComponent* PopView(const std::string& tag, bool show = true);
    static void PopAllView(const std::string& tag);
    static UIComponent* GetTopView(const std::string& tag);
    static void Show(Component* view);
    static void HideView(Component* view);
    static void HideView(const std::string& comName) { HideView(GetView(comName)); }
    static void CloseView(const std::string& comName);
    static void CloseView(const Component* view) { CloseView(view->name); }
    static void CloseAllView(const std::string& skipComName = {});
    static Component* GetView(const std::string& comName);
    template <class T = UIComponent>
    static T* GetViewClass(const std::string& comName) {
        return dynamic_cast<T*>(FindViewClass(comName));
    }
    static bool IsShowing(const Component* view);
    static bool IsShowing(const std::string& comName) { return IsShowing(GetView(comName)); }
    static void ResetAllViewMakeFullScreen();

    /// A component from the pool `poolName` (by default its own name), oldest first.
    static Component* GetGComponent(Component* parent, std::string_view pkgName, const std::string& comName,
                                    const std::string& poolName = {});
    static void PutGComponet(Component* gcom);
    static void PutGComponet(UIComponent& component);
    static void HideItemTip(Component* item);

    /// The class that lives in the component's data slot: made and bound on first use, and reset on every use.
    template <std::derived_from<UIComponent> T>
    static T& AddComponent(Component* gcom, bool isAddAdapater = true) {
        return dynamic_cast<T&>(Bind(gcom, isAddAdapater, Factory<T>));
    }
    template <std::derived_from<UIComponent> T>
    static T& GetGComponentAndBindComponent(Component* parent, std::string_view pkgName, const std::string& gcomName,
                                            const std::string& poolName = {}, bool isAddAdapater = true) {
        return AddComponent<T>(GetGComponent(parent, pkgName, gcomName, poolName), isAddAdapater);
    }

    /// The one instance of a popup class, shown anew beside `item`. A touch outside hides it.
    template <std::derived_from<UIComponent> T>
    static T& ShowPopup(std::string_view pkgName, const std::string& comName, Widget* item, PopupDirection dir,
                        std::optional<Vec2> size = {}) {
        static RunLocal<T*> classView;
        if (!*classView) *classView = &GetGComponentAndBindComponent<T>(&Stage::Root(), pkgName, comName);
        ShowAsPopup((*classView)->view, item, dir, size);
        return **classView;
    }

    static void AutoBindGObject(const BaseComponent& target, const Component* gcom);
    static const PointerField<Element>* FindFieldInfo(const BaseComponent& target, std::string_view fieldName);

    // Placement. `source` is a child of the stage root.
    static void Center(const Widget* target, Widget* source, float scale = 1, float offX = 0);
    static void CenterX(const Widget* target, Widget* source, float off = 0);
    static void CenterY(const Widget* target, Widget* source, float off = 0);
    /// Where `target`'s right edge meets `source`'s.
    static Vec2 LeftToLeft(const Widget* source, Widget* target, bool changeXY);
    /// Where `target`'s left edge meets `source`'s.
    static Vec2 RightToRight(const Widget* source, Widget* target, bool changeXY);
    static Vec2 GetLocalToRoot(const Widget* target);

private:
    using ViewFactory = std::shared_ptr<UIComponent> (*)();
    template <class T>
    static std::shared_ptr<UIComponent> Factory() {
        return BaseComponent::Make<T>();
    }

    static UIComponent& CreateViewClass(const std::string& pkgName, const std::string& comName, bool isAsync,
                                        ViewFactory make);
    static UIComponent& Bind(Component* gcom, bool isAddAdapater, ViewFactory make);
    static UIComponent* FindViewClass(const std::string& comName);
    static void Push(const std::string& tag, UIComponent& view);
    static void ShowAsPopup(Component* popup, Widget* item, PopupDirection dir, std::optional<Vec2> size);
};

}  // namespace tavrelle
