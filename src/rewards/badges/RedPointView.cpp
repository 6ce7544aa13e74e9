/*
 * Ties badges to keys and redraws them from one count function shared by all binders. Keys are
 * added first; activation then draws the plain badges and starts listening for changes. A change
 * event or a poll calls AutoFresh, which reads the current count and draws the badge of that key.
 */
#include "rewards/badges/RedPointView.h"

#include <utility>

#include "core/data/DictionaryExtension.h"
#include "core/data/GameEvent.h"
#include "core/events/EventCenter.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/widgets/controls/Label.h"

namespace tavrelle {

namespace {

constexpr int kLargestShown = 99;

// While this is empty, AutoFresh leaves the badges untouched.
RunLocal<RedPointView::Counts> freshCallBack;

std::string GetNumDesc(int count) {
    // 99 is shown as it is, and 100 becomes "99+".
    return count > kLargestShown ? "99+" : std::to_string(count);
}

void Draw(Component& badge, bool visible, int count) {
    badge.SetVisible(visible);
    // A badge that is not a label is only shown or hidden, and a hidden label keeps its old text.
    if (auto* label = dynamic_cast<Label*>(&badge); label && visible) label->SetTitle(GetNumDesc(count));
}

}  // namespace

void RedPointView::SetRedPointFresh(Counts counts) {
    *freshCallBack = std::move(counts);
}

RedPointView& RedPointView::Add(const std::string& key, Component* badge) {
    // A key holds one badge here; adding it again replaces the former.
    redPointMap[key] = badge;
    return *this;
}

RedPointView& RedPointView::AddReverse(const std::string& key, Component* badge) {
    reversePointMap[key] = badge;
    return *this;
}

RedPointView& RedPointView::FreshAll() {
    for (const auto& [key, badge] : redPointMap) AutoFresh(key);
    return *this;
}

void RedPointView::AutoFresh(const std::string& key) const {
    if (!*freshCallBack) return;
    const int count = (*freshCallBack)(key);
    if (Component* badge = DictionaryExtension::GetValue(redPointMap, key)) return Draw(*badge, count > 0, count);
    if (Component* badge = DictionaryExtension::GetValue(reversePointMap, key)) Draw(*badge, count <= 0, count);
}

RedPointView& RedPointView::AddChangeEvent() {
    EventCenter::AddListener(GameEvent::redPointChange, {this, &RedPointView::AutoFresh});
    return *this;
}

RedPointView& RedPointView::RemoveChangeEvent() {
    // Names the same object and method as AddChangeEvent, so that the two calls pair up.
    EventCenter::RemoveListener(GameEvent::redPointChange, {this, &RedPointView::AutoFresh});
    return *this;
}

RedPointView& RedPointView::AddPollings(std::vector<std::string> keys, int seconds) {
    // The handler owns its copy of the keys, since it runs long after this call returns.
    Every(static_cast<float>(seconds), [this, keys = std::move(keys)] {
        for (const std::string& key : keys) AutoFresh(key);
    });
    return *this;
}

void RedPointView::OnDeactivate() {
    UIComponent::OnDeactivate();
    RemoveChangeEvent();
}

}  // namespace tavrelle
