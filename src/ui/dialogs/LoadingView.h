#pragma once

#include <boost/describe/class.hpp>

#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The busy overlay. It blocks touches at once, and can be seen only after its delay.
class LoadingView final : public UIComponent {
public:
    static void ShowView(float delay);
    /// With the delay that it was last given.
    static void ShowAgain() { UIManager::ShowView<LoadingView>(PkgName::Common, ComName::Loading); }
    static void HideView() { UIManager::CloseView(ComName::Loading); }

private:
    void OnActivate() override;

    Component* loadingCom{};
    Transition* t0{};
    float delay = 0;

    BOOST_DESCRIBE_CLASS(LoadingView, (UIComponent), (), (), (loadingCom, t0))
};

}  // namespace tavrelle
