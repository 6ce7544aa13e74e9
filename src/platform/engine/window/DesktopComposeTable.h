#pragma once

#include <memory>

#include <xkbcommon/xkbcommon-compose.h>

#include "platform/engine/graphics/Sdl.h"

namespace tavrelle {

/// The compose table with which the desktop composes the text that it gives a window: the X library's input method,
/// in which SDL composes, chooses its file otherwise than the keyboard library would.
class DesktopComposeTable {
public:
    using Table = std::unique_ptr<xkb_compose_table, SdlDeleter<xkb_compose_table_unref>>;

    /// The file that XCOMPOSEFILE names (and none where it cannot be read), else ~/.XCompose where there is one, else
    /// the table of the locale that SDL opens the input method in. Never ~/.config/XCompose, which the X library does
    /// not read.
    static Table Read(xkb_context* context);
};

}  // namespace tavrelle
