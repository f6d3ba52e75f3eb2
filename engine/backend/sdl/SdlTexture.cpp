#include "engine/backend/sdl/SdlTexture.h"

#include <utility>

namespace engine {

SdlTexture::SdlTexture(SDL_Texture* native, int width, int height, float scale,
                       std::weak_ptr<const SdlRenderDevice> device,
                       std::weak_ptr<const SDL_Renderer> renderer)
    : Texture(width, height, scale),
      _native(native),
      _renderer(std::move(renderer)),
      _device(std::move(device)) {}

SdlTexture::SdlTexture(RgbaImage pixels, float scale, std::weak_ptr<const SdlRenderDevice> device)
    : Texture(pixels.width, pixels.height, scale),
      _native(nullptr),
      _pixels(std::make_unique<const SoftwareRaster::Texels>(
          SoftwareRaster::Texels::From(std::move(pixels)))),
      _device(std::move(device)) {}

SdlTexture::~SdlTexture() {
    free_native();
}

void SdlTexture::SetNative(SDL_Texture* native, std::weak_ptr<const SDL_Renderer> renderer) const {
    free_native();
    _native = native;
    _renderer = std::move(renderer);
}

void SdlTexture::free_native() const {
    // A native of a renderer that is gone was freed with it.
    if (_native && !_renderer.expired()) SDL_DestroyTexture(_native);
    _native = nullptr;
}

bool SdlTexture::BelongsTo(const SdlRenderDevice* device) const {
    const auto owner = _device.lock();
    return owner && owner.get() == device;
}

const StretchedCopies::Stretch* SdlTexture::Stretched(const SDL_Rect& part, int width,
                                                      int height) const {
    if (!_pixels) return nullptr;
    return _stretched.Get(_pixels->image, part, width, height);
}

}  // namespace engine
