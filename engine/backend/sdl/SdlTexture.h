#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend/Texture.h"
#include "engine/backend/offscreen/SoftwareRaster.h"
#include "engine/backend/sdl/StretchedCopies.h"

namespace engine {

// A Texture of an SDL_Renderer. The renderer's liveness token tells whether the native
// texture still exists: SDL frees every texture of a renderer when the renderer goes.
//
// A device that draws into its frame itself keeps the pixels instead, and makes the native
// texture from them only for a draw it leaves to SDL, so a picture is held once, not twice.
class SdlTexture final : public Texture {
public:
    // A texture already on the renderer.
    SdlTexture(SDL_Texture* native, int width, int height, float scale,
               std::weak_ptr<const SDL_Renderer> owner);
    // Pixels kept in memory; the native texture comes later, if ever (see SetNative).
    SdlTexture(RgbaImage pixels, float scale, std::weak_ptr<const SDL_Renderer> owner);
    ~SdlTexture() override;

    // Null until the device has made it from the pixels.
    SDL_Texture* Native() const { return _native; }
    // Hands the texture a native made from its pixels; it frees it with itself.
    void SetNative(SDL_Texture* native) const { _native = native; }
    bool BelongsTo(const SDL_Renderer* renderer) const;

    // The pixels, for devices that draw some things themselves; null otherwise.
    const SoftwareRaster::Texels* Pixels() const { return _pixels.get(); }
    // `part` of the pixels stretched to `width` x `height` by SDL (kept for the next draw);
    // null without pixels or when SDL fails.
    const StretchedCopies::Stretch* Stretched(const SDL_Rect& part, int width, int height) const;

private:
    mutable SDL_Texture* _native;
    std::unique_ptr<const SoftwareRaster::Texels> _pixels;
    std::weak_ptr<const SDL_Renderer> _owner;
    mutable StretchedCopies _stretched;
};

}  // namespace engine
