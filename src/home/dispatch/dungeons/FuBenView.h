#pragma once

#include <boost/describe/class.hpp>

#include "game/rules/role/Records.h"
#include "game/rules/tables/SysFuBen.h"
#include "home/dispatch/dungeons/LineupPreviewView.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Transition.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// The dungeons, a card for each.
class FuBenView final : public LineupPreviewView {
public:
    static void ShowView() { UIManager::PushView<FuBenView>(PkgName::Main, ComName::FuBen); }

    /// Shows who is on an expedition, in a bubble at that point of the stage.
    void OpenLook(const FuBen& info, const SysFuBen& cfg, Vec2 xy);

private:
    void OnCreate() override;
    void OnActivate() override;

    List* list{};
    Button* backBtn{};
    Transition* t0{};

    BOOST_DESCRIBE_CLASS(FuBenView, (LineupPreviewView), (), (), (list, backBtn, t0))
};

}  // namespace tavrelle
