#pragma once

#include <string>

#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// Which view is drawn above which.
struct SortingOrder {
    static constexpr int Default = 10;
    static constexpr int Main = 11;
    static constexpr int Popup = 12;
    static constexpr int Login = 13;
    static constexpr int Animation = 99;
    static constexpr int Label_Tip = 100;
    static constexpr int Max = 101;

    /// By the package when it has an order of its own, else by the component's name.
    static void SetSortingOrder(Component* view, const std::string& pkgName);
};

}  // namespace tavrelle
