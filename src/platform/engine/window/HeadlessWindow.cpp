/*
 * Provides the window that needs no desktop: frames are drawn by SDL's software renderer into a
 * surface in memory, and input stays with the base class, which returns none.
 */
#include <memory>

#include <SDL.h>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/window/Window.h"

namespace tavrelle {

namespace {

/// Software drawing into memory.
class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(PixelSize size) { Resize(size); }

    Canvas& GetCanvas() override { return *canvas; }

    void Resize(PixelSize size) override {
        // Taken down from the top, as the canvas is built on the renderer and the renderer draws
        // into the surface that is about to be replaced.
        canvas.reset();
        renderer.reset();
        surface.reset(SdlChecked(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888),
                                 "make a frame buffer"));
        renderer.reset(SdlChecked(SDL_CreateSoftwareRenderer(surface.get()), "make a renderer"));
        canvas = std::make_unique<Canvas>(renderer.get());
        exposed = true;
    }

    // SDL may queue drawing commands; flushing carries them out on the surface.
    void Present() override { SDL_RenderFlush(renderer.get()); }

private:
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<Canvas> canvas;
};

}  // namespace

std::unique_ptr<Window> Window::OpenHeadless(PixelSize size) {
    return std::make_unique<HeadlessWindow>(size);
}

}  // namespace tavrelle
