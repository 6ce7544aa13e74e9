/*
 * Opens a layout at the size of the stage's root and above it in sorting order; the second form
 * adds a close button to the first.
 */
#include "platform/android/standins/StandInWindow.h"

#include <utility>

#include "platform/widgets/layout/Package.h"
#include "platform/widgets/tree/Stage.h"

namespace tavrelle {

namespace {

constexpr int kAboveTheGame = 1000;

}  // namespace

std::shared_ptr<Component> StandInWindow::Open(const std::string& layout) {
    auto window = Package::CreateComponent("Common/" + layout);
    window->name = layout;
    window->SetSize(Stage::Root().Size());
    window->SetSortingOrder(kAboveTheGame);
    Stage::Root().AddChild(window);
    return window;
}

std::shared_ptr<Component> StandInWindow::Open(const std::string& layout, std::function<void(Component&)> onClose) {
    auto window = Open(layout);
    // Holds a plain pointer, because the handler belongs to the window's own button. The callback
    // runs first, while the window is still whole and in the tree; removal comes last, as it may
    // release the window.
    window->GetChild("closeBtn")->onClick.Add([self = window.get(), onClose = std::move(onClose)] {
        onClose(*self);
        self->RemoveFromParent();
    });
    return window;
}

}  // namespace tavrelle
