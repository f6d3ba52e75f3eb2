#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend/Texture.h"
#include "engine/backend/offscreen/SoftwareRaster.h"

namespace engine {

// A Texture held by an SDL_Renderer. The renderer's liveness token tells whether the native
// texture still exists: SDL frees every texture of a renderer when the renderer goes.
class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* native, int width, int height, float scale,
               std::weak_ptr<const SDL_Renderer> owner);
    ~SdlTexture() override;

    SDL_Texture* Native() const { return _native; }
    bool BelongsTo(const SDL_Renderer* renderer) const;

    // A copy of the pixels for devices that draw some things themselves; null otherwise.
    const SoftwareRaster::Texels* Pixels() const { return _pixels.get(); }
    void KeepPixels(RgbaImage pixels);

private:
    SDL_Texture* _native;
    std::unique_ptr<const SoftwareRaster::Texels> _pixels;
    std::weak_ptr<const SDL_Renderer> _owner;
};

}  // namespace engine
