#pragma once

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/window/Input.h"

namespace tavrelle {

/// What the engine shows in its window and hands the input to.
class Display {
public:
    virtual ~Display() = default;

    virtual void Resize(PixelSize pixels) = 0;
    /// Returns whether something took the event; what nothing takes is offered to the scene.
    virtual bool Handle(const InputEvent& event) = 0;
    virtual void Advance(float seconds) = 0;
    virtual bool NeedsDrawing() const = 0;
    virtual void Draw(Canvas& canvas) = 0;
};

}  // namespace tavrelle
