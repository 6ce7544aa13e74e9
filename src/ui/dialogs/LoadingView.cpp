/*
 * Starts the overlay fully transparent and plays its transition only once the stored delay has
 * passed.
 */
#include "ui/dialogs/LoadingView.h"

namespace tavrelle {

void LoadingView::ShowView(float delay) {
    auto& overlay = UIManager::ShowView<LoadingView>(PkgName::Common, ComName::Loading, false);
    overlay.delay = delay;
    overlay.Show();
}

void LoadingView::OnActivate() {
    view->SetAlpha(0);
    t0->Play({}, delay);
}

}  // namespace tavrelle
