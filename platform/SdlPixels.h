#pragma once
// SDL-side helpers shared by the platform's SDL code; never included by game code.
#include <cstring>

#include "platform/DeviceLibraries.h"
#include "platform/Log.h"
#include "platform/Painter.h"

namespace corvana {

/// Copies a surface of any format into an RGBA pixel buffer and frees the
/// surface; false (logged) when SDL cannot convert it.
inline bool TakeSurfacePixels(SDL_Surface* surface, PixelBuffer& out) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        Log::Write("SDL_ConvertSurfaceFormat failed: ", SDL_GetError());
        return false;
    }
    PixelBuffer buf(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&buf.at(0, y), static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out = std::move(buf);
    return true;
}

}  // namespace corvana
