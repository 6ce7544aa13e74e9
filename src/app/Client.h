#pragma once

#include "app/Options.h"
#include "platform/engine/Engine.h"

namespace tavrelle {

/// The game in its engine, with the application object in the scene. It starts itself on its first frames.
class Client {
public:
    explicit Client(const Options& options);

    Engine& GetEngine() { return engine; }
    /// Throws why start-up failed, if it did.
    void CheckStartUp() const;

private:
    Engine engine;
};

}  // namespace tavrelle
