#include "platform/engine/run/RunLocal.h"

#include <vector>

namespace tavrelle {

namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

}  // namespace

void detail::AtEndOfRun(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void detail::EndRun() {
    // A destructor may touch a value that is already gone and so bring it back; hence no plain loop.
    while (!CleanUps().empty()) {
        const auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace tavrelle
