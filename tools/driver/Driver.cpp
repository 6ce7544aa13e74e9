/*
 * Plays the game from outside by feeding it input events and running its frames one at a time.
 * Widgets are found by path in the live tree, and a touch is sent only after checking that it
 * would arrive at its target. Frame is the one place where game time moves forward, and waiting,
 * tapping, dragging and typing are all built on it. Failures are thrown as DriverError.
 */
#include "driver/Driver.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>

#include <fmt/format.h>

#include "core/application/App.h"
#include "platform/engine/run/Time.h"
#include "platform/engine/system/KeyStore.h"
#include "platform/engine/web/Web.h"
#include "platform/engine/window/Window.h"
#include "platform/widgets/controls/Label.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Group.h"
#include "platform/widgets/tree/Stage.h"

namespace tavrelle {

namespace {

/// Like a finger, a tap never lands on one exact point twice.
constexpr float kScatter = 8;
// The way is covered in this many equal steps: a drag of 300 moves 25 a frame.
constexpr int kDragFrames = 12;
/// The finger rests before it lifts, so that the list stays where it was put.
constexpr int kRestFrames = 20;

using Clock = std::chrono::steady_clock;
using Names = std::span<const Attribute>;

Widget* FindBelow(const Component& parent, Names names);

// Something hidden hides all that is below it. With no names left the widget itself is the answer,
// and with names left it must be a component to go on.
Widget* FindIn(Widget* widget, Names names) {
    if (!widget->IsShown()) return nullptr;
    if (names.empty()) return widget;
    const auto* component = dynamic_cast<Component*>(widget);
    return component ? FindBelow(*component, names) : nullptr;
}

/// A component's own child comes before a deeper object of that name, or it could not be named at all.
Widget* FindBelow(const Component& parent, Names names) {
    // Names may skip levels of the tree: "Menu/cardBtn" also finds a cardBtn that lies several
    // components below Menu. If a child has the right name but the rest of the path fails below
    // it, the search goes on.
    const std::vector<Widget*> own = parent.NamedChildren();
    // Children are drawn in order, so going backwards finds the one on top first.
    for (auto child = own.rbegin(); child != own.rend(); ++child) {
        if (Widget* found = (*child)->name == names.front().Text() ? FindIn(*child, names.subspan(1)) : nullptr)
            return found;
    }
    // No child here fits, so the whole path, first name included, is tried inside each child.
    for (auto child = parent.Children().rbegin(); child != parent.Children().rend(); ++child) {
        if (Widget* found = FindIn(child->get(), names)) return found;
    }
    return nullptr;
}

// Lists a parent before its children. A child without a name is not listed and adds nothing to the
// path, so what is below it appears directly under the nearest named ancestor.
void Collect(const Component& parent, const std::string& prefix,
             std::vector<std::pair<std::string, Widget*>>& objects) {
    for (const auto& child : parent.Children()) {
        if (!child->IsShown()) continue;
        const std::string path = prefix + child->name;
        if (!child->name.empty()) objects.emplace_back(path, child.get());
        if (const auto* component = dynamic_cast<Component*>(child.get()))
            Collect(*component, child->name.empty() ? prefix : path + "/", objects);
    }
}

// A widget counts as within itself. No widget at all, as when a touch hits nothing, is within
// nothing.
bool IsWithin(const Widget* widget, const Widget* ancestor) {
    while (widget && widget != ancestor) widget = widget->Parent();
    return widget != nullptr;
}

/// Whether a touch there goes to the target, or, for a mere caption or picture, to the control that it is part of.
bool Reaches(const Widget& target, Vec2 point) {
    const Widget* hit = Stage::Root().HitTest(point);
    // For a text in a group in a button, the climb passes the text and the group and ends at the
    // button, so a hit anywhere on the button counts. A group that is itself the target is kept.
    const Widget* control = &target;
    while (!dynamic_cast<const Component*>(control) && !control->IsTouchable()) control = control->Parent();
    while (dynamic_cast<const Group*>(control) && control != &target) control = control->Parent();
    return IsWithin(hit, control);
}

}  // namespace

// The preparation runs before the first frame, so what it sets is in place during start-up. The
// loop has no limit of its own: it ends when the app has started or when an exception, such as the
// one for a missing asset, leaves it.
Driver::Driver(const Options& options, const Action& prepare)
    : holdsClockForKeyStore(options.holdsClockForKeyStore), client(options) {
    Time::SetWallClock(Time::UnixMilliseconds());
    Call(prepare);
    while (!App::Instance().HasStarted()) {
        Frame();
        client.CheckStartUp();
    }
}

void Driver::Frame() {
    // Real waiting happens here, before the clock moves, so a slow server or key store does not
    // cost the game any of its own time.
    if (holdsClockForRequests) Web::WaitForReplies();
    if (holdsClockForKeyStore) KeyStore::WaitForAnswers();
    // What the desktop sent to a real window, as the game's own loop takes it.
    for (const InputEvent& event : GetEngine().GetWindow().WaitForInput(0)) Send(event);
    // Moving the start back charges this frame with the input handled since the last one: 2 ms of
    // input and 5 ms of update are reported as 7. Taking the sum also resets it, so nothing is
    // counted twice.
    const auto start = Clock::now() - std::exchange(spentOnInput, {});
    // The step is fixed, so the game's time depends on the number of frames and not on the speed
    // of the machine.
    GetEngine().Update(kFrame);
    if (drawsFrames) GetEngine().DrawIfChanged();
    GetEngine().EndFrame();
    onFrameDone(Clock::now() - start);
}

void Driver::Wait(float seconds) {
    // Rounds to the nearest whole frame: at 60 frames a second, 1.5 seconds are 90 frames, and
    // less than half a frame is none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Frame();
}

void Driver::Settle() {
    // Bounded, because an automatic run keeps a request open for as long as it lasts.
    constexpr int kMostFrames = 10;
    // At least one frame runs, and at most ten. If the clock is not held for requests, it is
    // exactly one.
    int frames = 0;
    do Frame();
    while (holdsClockForRequests && Web::IsBusy() && ++frames < kMostFrames);
}

Widget* Driver::Find(std::string_view path) const {
    return FindBelow(Stage::Root(), Attribute(path).Split('/'));
}

// For callers that cannot go on without the widget: Find answers null where this throws. The
// widget still belongs to the tree, so the reference must not be kept once the tree may have
// changed.
Widget& Driver::Get(std::string_view path) const {
    Widget* found = Find(path);
    if (!found) throw DriverError(fmt::format("{} is absent or hidden", path));
    return *found;
}

std::optional<std::string> Driver::TextOf(const Widget& widget) {
    const auto* component = dynamic_cast<const Component*>(&widget);
    const auto* label = dynamic_cast<const Label*>(&widget);
    // A label and a progress bar show their text through a child, a text field shows its own. Any
    // other kind of widget has no text, which is not the same as an empty one.
    const TextField* field = label                                       ? label->TitleField()
                             : dynamic_cast<const ProgressBar*>(&widget) ? component->GetChild<TextField>("title")
                                                                         : dynamic_cast<const TextField*>(&widget);
    if (!field) return std::nullopt;
    // An empty input shows its prompt, which is not its text.
    return field->Text().empty() ? "" : field->PlainText();
}

std::vector<std::pair<std::string, Widget*>> Driver::VisibleObjects() const {
    std::vector<std::pair<std::string, Widget*>> objects;
    Collect(Stage::Root(), "", objects);
    return objects;
}

bool Driver::CanTap(std::string_view path) const {
    const Widget* target = Find(path);
    // Tests the exact centre, while Tap picks a point near it, so the two can differ for a target
    // that is partly covered.
    return target && Reaches(*target, target->BoundsInRoot().Centre());
}

void Driver::Tap(std::string_view path) {
    Touch(TouchablePoint(path));
}

void Driver::Touch(Vec2 point) {
    // Noted before the press, so that a request which was already open does not hold up the touch.
    const bool wasBusy = Web::IsBusy();
    Pointer(PointerEvent::Kind::Down, point);
    // The game gets a whole frame between press and release, and so sees the finger down.
    Frame();
    // A poll that begins just now would slip its busy overlay under the finger.
    if (!wasBusy && Web::IsBusy()) Settle();
    Pointer(PointerEvent::Kind::Up, point);
    Settle();
}

void Driver::Drag(Vec2 from, Vec2 way) {
    Pointer(PointerEvent::Kind::Down, from);
    for (int frame = 1; frame <= kDragFrames + kRestFrames; ++frame) {
        // From the twelfth step on the position no longer changes, and the remaining moves repeat
        // the end point.
        Pointer(PointerEvent::Kind::Move,
                from + way * static_cast<float>(std::min(frame, kDragFrames)) / static_cast<float>(kDragFrames));
        Frame();
    }
    Pointer(PointerEvent::Kind::Up, from + way);
    Settle();
}

void Driver::Type(std::string_view path, const std::string& text) {
    Tap(path);
    // The tap has to give the focus to something, or the text would go nowhere.
    if (!Stage::Root().Focus()) throw DriverError(fmt::format("{} takes no text", path));
    // Puts the caret at the end, so the text is added to what is already there and does not
    // replace it.
    Send(EditKey::End);
    Send(TextEvent{text});
    Frame();
}

// Input is handled at once, outside of any frame, so its time is kept for the next one to report.
void Driver::Send(const InputEvent& event) {
    const auto start = Clock::now();
    GetEngine().Handle(event);
    spentOnInput += Clock::now() - start;
}

void Driver::Pointer(PointerEvent::Kind kind, Vec2 point, int id) {
    // Callers think in stage coordinates, while the engine takes its input in window pixels.
    Send(PointerEvent{kind, Stage::Root().ToPixels(point), id});
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
    // The flush is part of the test, so that a failure to write is noticed here as well as a
    // failure to open the file.
    if (!(std::ofstream(file, std::ios::binary) << Screenshot().EncodePng() << std::flush))
        throw DriverError("cannot write " + file.string());
}

Vec2 Driver::TouchablePoint(std::string_view path) {
    const Widget& target = Get(path);
    const Rect bounds = target.BoundsInRoot();
    std::uniform_real_distribution<float> either(-1, 1);
    const Vec2 offset{either(scatter), either(scatter)};
    // The offset is at most a quarter of the size in each direction, and at most kScatter. A
    // widget of 100 by 20 is hit within 8 of its centre sideways and within 5 up or down, so even
    // a small one is not missed.
    const Vec2 point = bounds.Centre() + offset * glm::min(bounds.size / 4.F, kScatter);
    // The check is made for the very point that will be touched, since another widget may cover
    // just a part of the target.
    if (!Reaches(target, point)) throw DriverError(fmt::format("{} is covered or takes no touches", path));
    return point;
}

}  // namespace tavrelle
