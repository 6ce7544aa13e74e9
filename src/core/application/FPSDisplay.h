#pragma once

#include <memory>

#include "platform/engine/scene/Behaviour.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Stage.h"

namespace tavrelle {

/// Shows the frame rate in the top left corner, for as long as the game runs.
class FPSDisplay final : public Behaviour {
private:
    void OnCreate() override;
    void OnActivate() override { Stage::Root().AddChild(label); }
    void Tick() override;
    void OnDeactivate() override { label->RemoveFromParent(); }

    std::shared_ptr<TextField> label = std::make_shared<TextField>();
    float smoothed = 0;
};

}  // namespace tavrelle
