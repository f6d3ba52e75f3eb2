#include "engine/backend/RenderDevice.h"

#include <cmath>

#include "engine/backend/ImageIO.h"
#include "engine/backend/Letterbox.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Scales are compared in thousandths so 0.1f + 0.2f and 0.3f share one cache entry.
// Beyond this a raster scale is a mistake, not a display.
constexpr float kMaxRasterScale = 64.0f;

int ScaleKey(float scale) {
    return static_cast<int>(std::lround(scale * 1000.0f));
}

}  // namespace

RectF RenderDevice::Viewport() const {
    return PortraitViewport(OutputWidth(), OutputHeight());
}

std::shared_ptr<Texture> RenderDevice::LoadTexture(const std::filesystem::path& file,
                                                   float rasterScale) {
    if (!std::isfinite(rasterScale) || rasterScale <= 0.0f || rasterScale > kMaxRasterScale) {
        Log::Error("texture: bad raster scale {} for {}", rasterScale, file.string());
        return nullptr;
    }
    drop_unused_textures_after_resize();
    auto key = std::make_pair(file.lexically_normal().string(), ScaleKey(rasterScale));
    if (auto found = _textureCache.find(key); found != _textureCache.end()) return found->second;
    auto texture = LoadTextureFile(file, rasterScale);
    _textureCache.emplace(std::move(key), texture);
    return texture;
}

void RenderDevice::drop_unused_textures_after_resize() {
    const std::pair<int, int> size{OutputWidth(), OutputHeight()};
    if (size == _cachedForSize) return;
    _cachedForSize = size;
    // A failed file stays, so it is still logged only once.
    std::erase_if(_textureCache,
                  [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

std::shared_ptr<Texture> RenderDevice::CreateTexture(const RgbaImage& image) {
    return CreateTexture(image.width, image.height, image.pixels);
}

void RenderDevice::Draw(const Texture& texture, const RectF& dst, const DrawOptions& options) {
    // The source rectangle is in texture pixels, so the full texture is stretched to dst whatever
    // its size.
    const RectF whole{0.0f, 0.0f, static_cast<float>(texture.Width()),
                      static_cast<float>(texture.Height())};
    Draw(texture, whole, dst, options);
}

bool RenderDevice::SaveScreenshot(const std::filesystem::path& file) {
    const auto frame = ReadPixels();
    if (!frame) return false;
    return ImageIO::SavePngPixels(file, *frame);
}

}  // namespace engine
