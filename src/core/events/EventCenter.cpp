/*
 * Keeps a chain of listeners for each event and calls them on a broadcast. A new listener must
 * match the argument types of the chain's first, so a whole chain shares one list of types and
 * `Dispatch` need compare only the front. Emptied chains are erased, which keeps `front()` valid
 * and lets the event take other types afterwards.
 */
#include "core/events/EventCenter.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "core/data/DictionaryExtension.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

/// An event has an entry only while it has a listener.
RunLocal<std::map<GameEvent, std::vector<Listener>>> eventDic;

}  // namespace

void EventCenter::AddListener(GameEvent type, Listener listener) {
    if (BeforeAddListener(type, listener)) (*eventDic)[type].push_back(std::move(listener));
}

void EventCenter::RemoveListener(GameEvent type, const Listener& listener) {
    const auto entry = eventDic->find(type);
    if (entry == eventDic->end()) return;
    auto& chain = entry->second;
    // Of several equal listeners, the one added last goes. `base()` points one past the element
    // found, hence the subtraction.
    if (const auto last = std::find(chain.rbegin(), chain.rend(), listener); last != chain.rend())
        chain.erase(last.base() - 1);
    if (chain.empty()) eventDic->erase(entry);
}

bool EventCenter::BeforeAddListener(GameEvent type, const Listener& listener) {
    const auto entry = eventDic->find(type);
    if (entry == eventDic->end() || entry->second.front().Arguments() == listener.Arguments()) return true;
    Log::Error(fmt::format("<color=#ff0000ff>{0} 添加的监听类型错误</color>", EventName(type)));
    return false;
}

std::size_t EventCenter::ListenerCount(GameEvent type) {
    return DictionaryExtension::GetValue(*eventDic, type).size();
}

void EventCenter::Dispatch(GameEvent type, std::type_index arguments, const void* const* values) {
    // The loop runs over a copy, so a listener removed during the broadcast is still called and
    // its owner must live until the end.
    const std::vector<Listener> chain = DictionaryExtension::GetValue(*eventDic, type);
    // Listeners cast the value pointers without a check of their own, so a mismatch has to stop
    // here.
    if (!chain.empty() && chain.front().Arguments() != arguments) {
        Log::Error(fmt::format("<color=#ff0000ff>{0} 广播参数错误</color>", EventName(type)));
        return;
    }
    for (const Listener& listener : chain) listener(values);
}

}  // namespace tavrelle
