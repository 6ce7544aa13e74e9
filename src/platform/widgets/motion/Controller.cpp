/*
 * Keeps one page of a fixed list selected and raises onChanged only when a different one takes
 * over.
 */
#include "platform/widgets/motion/Controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/run/Log.h"

namespace tavrelle {

Controller::Controller(std::string controllerName, std::vector<std::string> pages) : pages(std::move(pages)) {
    name = std::move(controllerName);
}

void Controller::SetSelectedIndex(int index) {
    // With 3 pages, 5 becomes 2 and -1 becomes 0. The clamp needs at least one page to have valid
    // bounds.
    const int page = std::clamp(index, 0, PageCount() - 1);
    if (page != index) Log::Warning(fmt::format("controller {} has no page {}", name, index));
    if (std::exchange(selectedIndex, page) != page) onChanged();
}

int Controller::IndexOf(std::string_view page) const {
    // If two pages share a name, the first is found.
    const auto found = std::ranges::find(pages, page);
    if (found == pages.end())
        throw std::invalid_argument(fmt::format("controller \"{}\" has no page \"{}\"", name, page));
    return static_cast<int>(found - pages.begin());
}

}  // namespace tavrelle
