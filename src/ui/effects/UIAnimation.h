#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <boost/describe/class.hpp>

#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/scene/Animator.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/pictures/GraphHolder.h"
#include "platform/widgets/pictures/IconLoader.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/manager/ComName.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A short animation on a pooled component, which removes itself when it ends. It is built in one chain: `Get`,
/// setters that fill and place it, and one start. A setter for something that the component lacks does nothing.
/// `jitter` moves a point at random by up to half that much on each axis.
class UIAnimation final : public UIComponent {
public:
    static constexpr const char* defualtPkgName = PkgName::Common;
    /// How a model stands in its holder.
    static constexpr Vec3 defaultPosition{40, -80, 1000};
    static constexpr float scale = 60;

    static UIAnimation& Get(const std::string& comName) { return Get(defualtPkgName, comName); }
    static UIAnimation& Get(std::string_view pkgName, const std::string& comName, Component* parent = &Stage::Root());
    static void SetTimeScaleGlobal(float t);
    /// Ends every animation without completing it.
    static void KillAll();
    static float SecondBesselCurve(float t, float p0, float p1, float p2) {
        return std::lerp(std::lerp(p0, p1, t), std::lerp(p1, p2, t), t);
    }
    static float ThirdBesselCurve(float t, float p0, float p1, float p2, float p3) {
        return std::lerp(SecondBesselCurve(t, p0, p1, p2), SecondBesselCurve(t, p1, p2, p3), t);
    }

    /// A point, or a widget to be centred over.
    using Place = std::variant<Vec2, const Widget*>;

    Component* GetTarget() const { return view; }
    UIAnimation& SetSortingOrder(int order);
    UIAnimation& SetNum(std::string text, Color color = Color::White()) {
        return Write(numText, std::move(text), color);
    }
    UIAnimation& SetName(std::string text, Color color = Color::White()) {
        return Write(nameText, std::move(text), color);
    }
    UIAnimation& SetTitle(std::string text) { return Write(title, std::move(text), std::nullopt); }
    UIAnimation& SetIcon(std::string address);
    UIAnimation& SetModel(const std::string& modelName);
    UIAnimation& SetController(std::string_view controllerName, int page);

    UIAnimation& SetXY(Place place, Vec2 jitter = {});
    UIAnimation& SetEndXY(Place place, Vec2 jitter = {});
    UIAnimation& SetP2BesselXY(Place place, Vec2 jitter);
    /// Halfway to the end.
    UIAnimation& SetP2BesselXY(Vec2 jitter = {}) { return SetP2BesselXY(OnTheWay(1.F / 2), jitter); }
    UIAnimation& SetP3BesselXY(Place place, Vec2 jitter);
    /// Both control points, at the thirds of the way.
    UIAnimation& SetP3BesselXY(Vec2 jitter = {}) {
        return SetP2BesselXY(OnTheWay(1.F / 3), jitter).SetP3BesselXY(OnTheWay(2.F / 3), jitter);
    }

    /// These two act on the movement, so they follow `TweenMove`.
    UIAnimation& SetDelay(float seconds);
    UIAnimation& SetEase(Ease ease);
    UIAnimation& SetTimeScale(float t);
    UIAnimation& OnComplete(Action action);
    UIAnimation& SetHook(std::string_view label, const Action& callback, std::string_view transitionName);

    UIAnimation& TweenMove(float duration);
    /// Plays the transition, and moves between its labels "start" and "end".
    UIAnimation& TweenMove(std::string_view transitionName);
    /// Throws when the component has no such transition.
    UIAnimation& PlayAni(std::string_view transitionName);

    void SetView(Component* component) override;
    void Reset() override;
    void Dispose() override;

    /// Of the model, once it has been loaded.
    tavrelle::Animator* Animator{};

private:
    UIAnimation& Write(TextField* field, std::string text, std::optional<Color> color);
    Vec2 Resolve(Place place, Vec2 jitter) const;
    Vec2 OnTheWay(float share) const { return glm::mix(view->Position(), endXY, share); }
    Vec2 OnTheCurve(float t) const;
    Task<> LoadNode(std::string modelName);
    void Move(float duration);
    void ChangeTimeScale() const;
    void Finish();
    void Remove();

    TextField *numText{}, *nameText{}, *title{};
    IconLoader* icon{};
    GraphHolder* model{};
    Vec2 startXY{}, endXY{}, p2BesselXY{}, p3BesselXY{};
    bool useP2 = false;
    bool useP3 = false;
    float timeScale = 1;
    Tween tween;
    Action onComplete;

    BOOST_DESCRIBE_CLASS(UIAnimation, (UIComponent), (Animator), (), (numText, nameText, title, icon, model))
};

}  // namespace tavrelle
