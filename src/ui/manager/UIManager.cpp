/*
 * Keeps the per-run registry of packages, views, stacks and component pools, and moves components
 * on and off the stage. A request for a view loads its package, finds or builds the view object,
 * and then shows it and perhaps stacks it. Hiding works the other way: the view leaves the showing
 * list, and its package is unloaded once no other view needs it. All of this shares one state
 * object, which Init must set up before anything is created and Dispose replaces with an empty
 * one.
 */
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/application/App.h"
#include "core/assets/Loader.h"
#include "core/audio/AudioManager.h"
#include "core/data/DictionaryExtension.h"
#include "core/data/ListExtension.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/graphics/Font.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/Signal.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/window/Input.h"
#include "platform/widgets/layout/Package.h"
#include "platform/widgets/text/TextField.h"
#include "ui/effects/UIAnimation.h"
#include "ui/effects/UIHolder.h"
#include "ui/manager/ComName.h"
#include "ui/manager/SortingOrder.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

namespace {

constexpr const char* kFontName = "文道潮黑体";

struct View {
    std::shared_ptr<Component> component;
    std::shared_ptr<UIComponent> viewClass;
    std::string pkgName;
};

struct Pool {
    /// Oldest first.
    std::vector<std::shared_ptr<Component>> idle;
    // Holding a reference here keeps a component alive off the stage and lets Dispose reach it.
    std::vector<std::shared_ptr<Component>> handedOut;
};

struct State {
    std::shared_ptr<Node> root;
    /// Null for a package that could not be registered.
    std::map<std::string, Package*> pkgDic;
    // Packages marked as loaded for use. This is a set and not a count, so one UnloadResource
    // releases a package however often it was requested.
    std::set<std::string> usingPkg;
    // Packages that hiding a view never unloads, since IsUsingPackage answers true for them.
    std::set<std::string> residentResource;
    // By component name. Entries stay until Dispose, so the raw pointers handed out from here
    // remain valid when a view is hidden.
    std::map<std::string, View> viewDic;
    // Not owned, without duplicates, in the order in which they came to be shown.
    std::vector<Component*> showingViews;
    // By stack tag, with the top at the back. A view that was covered by another stays in its
    // stack while hidden.
    std::map<std::string, std::vector<UIComponent*>> viewPop;
    std::map<std::string, Pool> pools;
    std::function<void(const std::string&)> tipCallback;
    std::function<void(Vec2)> touchCallback;
    Signal<>::Connection touchListener = 0;
};
RunLocal<State> state;

std::string AssetPrefix(const std::string& pkgName) {
    return "UI/" + pkgName;
}

std::shared_ptr<Component> CreateComponent(std::string_view pkgName, const std::string& comName,
                                           const std::string& name) {
    auto component = Package::CreateComponent(fmt::format("{}/{}", pkgName, comName));
    // The name doubles as a key: PutGComponet finds the pool by it, and GetPkgNameByComName the
    // package. Renaming a component later would break both lookups.
    component->name = name;
    component->SetHome(*state->root);
    return component;
}

/// While the player looks at the first screen, the large pictures of all the others are drawn ahead. A package is
/// registered for that, but loaded only when a screen of it is shown.
void PrepareLargePictures(float pixelsPerUnit) {
    for (const char* pkgName : {PkgName::Common, PkgName::Login, PkgName::Main}) {
        // This does not mark the package as used, so a later LoadResource still does its full
        // work.
        UIManager::AddOrReloadPackage(pkgName, false);
        if (Package* package = DictionaryExtension::GetValue(state->pkgDic, pkgName))
            package->PrepareLargePictures(pixelsPerUnit);
    }
}

void MakeFullScreen(Component* view) {
    view->SetSize(Stage::Root().Size());
    view->SetPosition({});
}

// The label is taken from a pool and not put back, so it stays up until Dispose clears the stage.
void ShowVersionLabel() {
    Component* label = UIManager::GetGComponent(&Stage::Root(), PkgName::Common, "Version");
    label->SetSortingOrder(SortingOrder::Max);
    MakeFullScreen(label);
    label->GetChild<TextField>("versionText")->SetText(fmt::format("ver:{}", App::bundleVersion));
}

}  // namespace

// The order matters: CreateComponent attaches to the root node, so that must exist first, and the
// version label is built from the Common package, so that must be loaded before it.
void UIManager::Init() {
    state->root = Node::Create("UIManager");
    state->root->persistent = true;
    state->root->SetAsFirstSibling();

    Stage& stage = Stage::Root();
    stage.SetDesignSize({designResolutionX, designResolutionY});
    Font::SetDefault(kFontName);
    LoadResource(PkgName::Common, true);
    // The callback is read at each touch, so OnTouch may set or replace it after Init.
    state->touchListener =
        stage.onTouchBegin.Add([](const PointerEvent& touch) { Call(state->touchCallback, touch.position); });
    ShowVersionLabel();
    stage.onButtonClick.Add(AudioManager::PlayClick);
    Stage::AfterNextDrawing(PrepareLargePictures);
}

void UIManager::OnPopTip(std::function<void(const std::string&)> tipCallback) {
    state->tipCallback = std::move(tipCallback);
}
void UIManager::OnTouch(std::function<void(Vec2)> touchCallback) {
    state->touchCallback = std::move(touchCallback);
}
void UIManager::PopTip(const std::string& msg) {
    Call(state->tipCallback, msg);
}

// Views are closed while the view table still exists, because closing looks them up by name.
// Components are disposed only after they have left the stage, and the packages go after the
// components made from them.
void UIManager::Dispose() {
    UIAnimation::KillAll();
    UIHolder::Dispose();
    Stage& stage = Stage::Root();
    stage.onTouchBegin.Remove(state->touchListener);
    CloseAllView();
    stage.HidePopups();
    stage.RemoveChildren();
    for (const auto& [name, pool] : state->pools) {
        for (const auto& component : pool.idle) component->Dispose();
        for (const auto& component : pool.handedOut) component->Dispose();
    }
    for (const auto& [name, view] : state->viewDic) view.component->Dispose();
    Package::RemoveAll();
    state->root->Destroy();
    // Waiting coroutines may still point at the view objects, so those are only freed with the run.
    static RunLocal<std::vector<State>> retired;
    // The exchange leaves a fresh state behind, so Init can run again.
    retired->push_back(std::exchange(*state, {}));
}

// A package already in use returns at once. After an UnloadResource the next call gets past this
// check again, though the package itself stays registered.
void UIManager::LoadResource(const std::string& pkgName, bool resident, bool isAsync) {
    if (!state->usingPkg.insert(pkgName).second) return;
    AddOrReloadPackage(pkgName, isAsync);
    if (resident) state->residentResource.insert(pkgName);
}

void UIManager::UnloadResource(const std::string& pkgName) {
    Package* package = DictionaryExtension::GetValue(state->pkgDic, pkgName);
    if (state->usingPkg.erase(pkgName) > 0 && package) package->UnloadAssets();
}

bool UIManager::IsUsingPackage(const std::string& pkgName) {
    // A hidden view counts as long as it is in a stack, so the pictures of covered screens are
    // kept.
    const auto needsIt = [&](const Component* view) { return GetPkgNameByComName(view->name) == pkgName; };
    const auto stackNeedsIt = [&](const auto& stack) {
        return std::ranges::any_of(stack.second, needsIt, &UIComponent::view);
    };
    return state->residentResource.contains(pkgName) || std::ranges::any_of(state->showingViews, needsIt) ||
           std::ranges::any_of(state->viewPop, stackNeedsIt);
}

// The entry is made before loading is tried and stays null on failure, so a package that failed is
// not tried or logged again in this run.
void UIManager::AddOrReloadPackage(const std::string& pkgName, bool async) {
    // A package loads each picture when it is first drawn, so there is nothing to do for reloading.
    const auto [entry, isNew] = state->pkgDic.try_emplace(pkgName);
    Package*& package = entry->second;
    if (isNew) {
        const auto description = Loader::LoadAsset<TextAsset>(pkgName + "_fui");
        if (description)
            package = LoadResourceAdapter::AddPackage(description->text, AssetPrefix(pkgName), LoadFromResourcesPath);
        // The package may have been registered elsewhere, in which case that one is adopted.
        if (!package) package = Package::Find(pkgName);
        if (!package)
            Log::Error(
                fmt::format("{0}包未创建，原因是可能已经通过其他方式创建了${0}包但是未被UIManager引用到", pkgName));
    }
    if (!package || !async) return;
    for (const std::string& picture : package->PictureNames()) LoadResourceAsync(pkgName, picture);
}

// Only the url and the type decide what is loaded; the extension is not looked at.
std::shared_ptr<Object> UIManager::LoadFromResourcesPath(const LoadResourceAdapter& load) {
    switch (load.type) {
        case LoadResourceAdapter::Type::Texture: return Loader::LoadAssetByUrl<Texture>(load.url);
        case LoadResourceAdapter::Type::AudioClip: return Loader::LoadAssetByUrl<AudioClip>(load.url);
        case LoadResourceAdapter::Type::TextAsset: return Loader::LoadAssetByUrl<TextAsset>(load.url);
    }
    return nullptr;
}

// The strings are taken by value because the coroutine can outlive the caller's own.
Task<> UIManager::LoadResourceAsync(std::string pkgName, std::string picture) {
    auto texture = co_await Loader::LoadAssetByUrlAsync<Texture>(AssetPrefix(pkgName) + "/" + picture);
    // Looked up anew after the wait, since Dispose may have removed the package meanwhile.
    if (Package* package = Package::Find(pkgName)) package->SetPicture(picture, std::move(texture));
}

std::string UIManager::GetPkgNameByComName(const std::string& comName) {
    return DictionaryExtension::GetValue(state->viewDic, comName).pkgName;
}

// With a stack of A and B, B is removed and closed, then A is shown. If `show` is false, A stays
// on top of the stack but hidden. An empty or unknown stack gives null.
UIComponent* UIManager::PopView(const std::string& tag, bool show) {
    UIComponent* popped = ListExtension::Top(state->viewPop[tag], true);
    if (!popped) return nullptr;
    popped->Close();
    if (const UIComponent* below = GetTopView(tag); below && show) {
        // Does nothing while the package is still marked as used, and loads it again if it was
        // unloaded while the view was covered.
        LoadResource(GetPkgNameByComName(below->view->name));
        Show(below->view);
    }
    return popped;
}

void UIManager::PopAllView(const std::string& tag) {
    // The stack is emptied before the first close, so a check by IsUsingPackage during these
    // closes no longer counts its views.
    for (UIComponent* view : std::exchange(state->viewPop[tag], {})) view->Close();
}

UIComponent* UIManager::GetTopView(const std::string& tag) {
    return ListExtension::Top(state->viewPop[tag]);
}

void UIManager::Show(Component* view) {
    if (!IsShowing(view)) state->showingViews.push_back(view);
    MakeFullScreen(view);
    Stage::Root().AddChild(view->Shared());
    view->SetVisible(true);
}

void UIManager::HideView(Component* view) {
    if (!view) return;
    // Must come before the package check below, or the view would count as a user of its own
    // package and the pictures would never be released.
    std::erase(state->showingViews, view);
    view->SetVisible(false);
    view->RemoveFromParent();
    if (const std::string pkgName = GetPkgNameByComName(view->name); !IsUsingPackage(pkgName)) UnloadResource(pkgName);
}

void UIManager::CloseView(const std::string& comName) {
    if (UIComponent* view = FindViewClass(comName)) view->Close();
}

void UIManager::CloseAllView(const std::string& skipComName) {
    // Runs over a reversed copy, newest first, because closing can change the list. The IsShowing
    // test skips views that went away with an earlier one.
    for (const Component* view : std::vector(state->showingViews.rbegin(), state->showingViews.rend())) {
        if (view->name != skipComName && IsShowing(view)) CloseView(view);
    }
}

Component* UIManager::GetView(const std::string& comName) {
    return DictionaryExtension::GetValue(state->viewDic, comName).component.get();
}

bool UIManager::IsShowing(const Component* view) {
    return ListExtension::Contains(state->showingViews, view);
}

// Fits views to the current stage size. The tops of the stacks are included even when hidden;
// those beneath are resized by Show when they come back.
void UIManager::ResetAllViewMakeFullScreen() {
    std::ranges::for_each(state->showingViews, MakeFullScreen);
    for (auto& [tag, stack] : state->viewPop) {
        if (!stack.empty()) MakeFullScreen(stack.back()->view);
    }
}

// An idle component is reused whatever package and component are asked for, so a pool name must
// stand for one kind of component.
Component* UIManager::GetGComponent(Component* parent, std::string_view pkgName, const std::string& comName,
                                    const std::string& poolName) {
    const std::string& name = poolName.empty() ? comName : poolName;
    Pool& pool = state->pools[name];
    auto component = ListExtension::Bottom(pool.idle, true);
    if (!component) component = CreateComponent(pkgName, comName, name);
    pool.handedOut.push_back(component);
    component->SetVisible(true);
    if (parent) parent->AddChild(component);
    return component.get();
}

void UIManager::PutGComponet(Component* gcom) {
    if (!gcom) return;
    // Holds the component while its parent lets go of it.
    const auto component = gcom->Shared<Component>();
    Pool& pool = state->pools[gcom->name];
    // Only a component that is out goes back. Putting it back twice erases nothing the second
    // time, so it cannot sit in the idle list twice and be handed to two users.
    if (std::erase(pool.handedOut, component) > 0) pool.idle.push_back(component);
    gcom->SetVisible(false);
    gcom->RemoveFromParent();
}

void UIManager::PutGComponet(UIComponent& component) {
    component.Dispose();
    PutGComponet(component.view);
}

void UIManager::HideItemTip(Component* item) {
    if (item) Stage::Root().HidePopup(item);
    PutGComponet(item);
}

UIComponent& UIManager::CreateViewClass(const std::string& pkgName, const std::string& comName, bool isAsync,
                                        ViewFactory make) {
    // Comes before the lookup because a known view's package may have been unloaded since it was
    // last hidden.
    LoadResource(pkgName, false, isAsync);
    if (UIComponent* known = FindViewClass(comName)) return *known;
    View view{CreateComponent(pkgName, comName, comName), make(), pkgName};
    view.viewClass->SetView(view.component.get());
    view.viewClass->AddAdapater(view.component->GetNode(), false);
    SortingOrder::SetSortingOrder(view.component.get(), pkgName);
    return *state->viewDic.emplace(comName, std::move(view)).first->second.viewClass;
}

// A component that returns from the pool keeps its class and only gets Reset. The cast is
// unchecked, so the data slot must hold nothing but a UIComponent; asking for a different class
// later makes the reference cast in AddComponent throw.
UIComponent& UIManager::Bind(Component* gcom, bool isAddAdapater, ViewFactory make) {
    const bool isNew = !gcom->data;
    if (isNew) gcom->data = make();
    UIComponent& bound = *static_cast<UIComponent*>(gcom->data.get());
    // The view is set before Reset, which may already rely on it.
    if (isNew) bound.SetView(gcom);
    bound.Reset();
    if (isNew && isAddAdapater) bound.AddAdapater(gcom->GetNode(), true);
    return bound;
}

UIComponent* UIManager::FindViewClass(const std::string& comName) {
    return DictionaryExtension::GetValue(state->viewDic, comName).viewClass.get();
}

// The old top is closed but stays in the stack, which is what lets PopView bring it back.
void UIManager::Push(const std::string& tag, UIComponent& view) {
    if (UIComponent* top = GetTopView(tag)) top->Close();
    state->viewPop[tag].push_back(&view);
}

// Hiding first makes a popup that is already open appear anew. An order of 10 is raised to 12,
// just above the main screen's 11, while one of 90 is kept.
void UIManager::ShowAsPopup(Component* popup, Widget* item, PopupDirection dir, std::optional<Vec2> size) {
    Stage::Root().HidePopup(popup);
    // The main screen lies above the full screens, and must not cover their bubbles.
    popup->SetSortingOrder(std::max(popup->SortingOrder(), SortingOrder::Popup));
    popup->SetVisible(true);
    if (size) popup->SetSize(*size);
    Stage::Root().ShowPopup(popup, item, dir);
}

}  // namespace tavrelle
