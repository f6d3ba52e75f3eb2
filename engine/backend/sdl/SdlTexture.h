#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend/Texture.h"
#include "engine/backend/offscreen/SoftwareRaster.h"
#include "engine/backend/sdl/StretchedCopies.h"

namespace engine {

class SdlRenderDevice;

// A Texture of an SdlRenderDevice. Two liveness tokens: the device's tells whether the
// texture may still be drawn; the renderer's whether the native texture still exists (SDL
// frees every texture of a renderer when the renderer goes, and a device drawing into its
// own frame makes a new renderer when the frame changes size).
//
// A device that draws into its frame itself keeps the pixels instead, and makes the native
// texture from them only for a draw it leaves to SDL, so a picture is held once, not twice;
// after a new renderer the native is made again from the pixels.
class SdlTexture final : public Texture {
public:
    // A texture already on the renderer.
    SdlTexture(SDL_Texture* native, int width, int height, float scale,
               std::weak_ptr<const SdlRenderDevice> device,
               std::weak_ptr<const SDL_Renderer> renderer);
    // Pixels kept in memory; the native texture comes later, if ever (see SetNative).
    SdlTexture(RgbaImage pixels, float scale, std::weak_ptr<const SdlRenderDevice> device);
    ~SdlTexture() override;

    // Null until the device has made it from the pixels, and again once its renderer is gone.
    SDL_Texture* Native() const { return _renderer.expired() ? nullptr : _native; }
    // Hands the texture a native made from its pixels on `renderer`; it frees it with itself.
    void SetNative(SDL_Texture* native, std::weak_ptr<const SDL_Renderer> renderer) const;
    bool BelongsTo(const SdlRenderDevice* device) const;

    // The pixels, for devices that draw some things themselves; null otherwise.
    const SoftwareRaster::Texels* Pixels() const { return _pixels.get(); }
    // `part` of the pixels stretched to `width` x `height` by SDL (kept for the next draw);
    // null without pixels or when SDL fails.
    const StretchedCopies::Stretch* Stretched(const SDL_Rect& part, int width, int height) const;

private:
    void free_native() const;

    mutable SDL_Texture* _native;
    mutable std::weak_ptr<const SDL_Renderer> _renderer;
    std::unique_ptr<const SoftwareRaster::Texels> _pixels;
    std::weak_ptr<const SdlRenderDevice> _device;
    mutable StretchedCopies _stretched;
};

}  // namespace engine
