#include "engine/backend/sdl/SdlTexture.h"

#include <utility>

namespace engine {

SdlTexture::SdlTexture(SDL_Texture* native, int width, int height, float scale,
                       std::weak_ptr<const SDL_Renderer> owner)
    : Texture(width, height, scale), _native(native), _owner(std::move(owner)) {}

SdlTexture::SdlTexture(RgbaImage pixels, float scale, std::weak_ptr<const SDL_Renderer> owner)
    : Texture(pixels.width, pixels.height, scale),
      _native(nullptr),
      _pixels(std::make_unique<const SoftwareRaster::Texels>(
          SoftwareRaster::Texels::From(std::move(pixels)))),
      _owner(std::move(owner)) {}

SdlTexture::~SdlTexture() {
    if (_native && !_owner.expired()) SDL_DestroyTexture(_native);
}

const StretchedCopies::Stretch* SdlTexture::Stretched(const SDL_Rect& part, int width,
                                                      int height) const {
    if (!_pixels) return nullptr;
    return _stretched.Get(_pixels->image, part, width, height);
}

bool SdlTexture::BelongsTo(const SDL_Renderer* renderer) const {
    const auto owner = _owner.lock();
    return owner && owner.get() == renderer;
}

}  // namespace engine
