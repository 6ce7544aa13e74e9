#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/run/Signal.h"
#include "platform/widgets/tree/Element.h"

namespace tavrelle {

/// A named switch of a component. The layout says what each of its pages looks like.
class Controller final : public Element {
public:
    Controller(std::string controllerName, std::vector<std::string> pages);

    int SelectedIndex() const { return selectedIndex; }
    /// An index that is no page selects the nearest one, with a warning.
    void SetSelectedIndex(int index);
    /// For an enumeration that names the pages in order.
    template <class Page>
        requires std::is_enum_v<Page>
    void Select(Page page) {
        SetSelectedIndex(static_cast<int>(page));
    }

    int PageCount() const { return static_cast<int>(pages.size()); }
    /// Throws when there is no such page.
    int IndexOf(std::string_view page) const;

    Signal<> onChanged;

private:
    std::vector<std::string> pages;
    int selectedIndex = 0;
};

}  // namespace tavrelle
