#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

namespace tavrelle {

/// Owning pointers to SDL's objects. Only sources of the engine include this.
template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>>;

/// Passes on what SDL made, or throws SDL's reason for making nothing.
template <class T>
T* SdlChecked(T* made, std::string_view what) {
    if (!made) throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
    return made;
}

inline SDL_RWops* SdlReader(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace tavrelle
