#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/run/Action.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

struct LuckyDraw;
struct LuckyDrawItem;

/// The few calls that go up through the floors. `app/` fills them; whoever calls one uses `Call`.
struct Slots {
    static Slots& Get() {
        static RunLocal<Slots> slots;
        return *slots;
    }

    Action startUp;
    Action logout;
    Action openMainScreen;
    std::function<void(std::shared_ptr<LuckyDraw> lucky, const std::vector<LuckyDrawItem>& list, bool isShow)>
        openDrawResult;
    Action openLuckBoard;
    Action openUnluckBoard;
    Action pollMail;
    Action recountSquadBadge;
    std::function<std::string()> fetchAgeNotice;
};

}  // namespace tavrelle
