/*
 * Makes textures on demand through the bound device and keeps them by asset id and variant. Bind
 * comes first: without a device both lookups return null. Sprites load straight from the asset's
 * file, while dissolved copies are built from decoded pixels kept in a third map; both add to one
 * byte total.
 */
#include "engine/render/RenderCache.h"

#include <cmath>

#include "engine/backend/ImageIO.h"
#include "engine/backend/RenderDevice.h"
#include "engine/render/DissolveMask.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {

// Id in the high 32 bits, step in the low 32: id 3 at step 16 gives 0x0000000300000010. Casting
// through uint32_t keeps a negative step from sign-extending over the id.
uint64_t Key(int id, int step) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(id)) << 32) | static_cast<uint32_t>(step);
}

}  // namespace

void RenderCache::Bind(RenderDevice& device) {
    if (_device == &device) return;
    // Clear also nulls _device, so the new one must be assigned after it.
    Clear();
    _device = &device;
}

const Texture* RenderCache::Sprite(const TextureAsset& asset, float wantedScale) {
    if (!_device) return nullptr;
    const float scale = TextureLibrary::RasterStep(wantedScale);
    const uint64_t key = Key(asset.id, static_cast<int>(std::lround(scale * 1000.0f)));
    if (auto it = _sprites.find(key); it != _sprites.end()) return it->second.get();
    auto texture = _device->LoadTexture(asset.file, scale);
    Count(texture.get());
    // A failed load is stored as null too, so the next call returns it without asking the device
    // again.
    return _sprites.emplace(key, std::move(texture)).first->second.get();
}

const Texture* RenderCache::Dissolved(const TextureAsset& asset, int step) {
    if (!_device) return nullptr;
    const uint64_t key = Key(asset.id, step);
    if (auto it = _dissolved.find(key); it != _dissolved.end()) return it->second.get();
    std::shared_ptr<Texture> texture;
    if (const RgbaImage* source = SourcePixels(asset)) {
        const float amount = static_cast<float>(step) / kDissolveSteps;
        texture = _device->CreateTexture(DissolveMask::Apply(*source, amount));
    }
    Count(texture.get());
    return _dissolved.emplace(key, std::move(texture)).first->second.get();
}

void RenderCache::Clear() {
    _sprites.clear();
    _dissolved.clear();
    _pixels.clear();
    // _peakBytes is left alone, so the peak spans device changes.
    _bytes = 0;
    _device = nullptr;
}

void RenderCache::Count(const Texture* texture) {
    if (!texture) return;
    _bytes += static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height()) * 4;
    _peakBytes = std::max(_peakBytes, _bytes);
}

const RgbaImage* RenderCache::SourcePixels(const TextureAsset& asset) {
    auto it = _pixels.find(asset.id);
    if (it == _pixels.end())
        it = _pixels.emplace(asset.id, ImageIO::LoadPngPixels(asset.file)).first;
    return it->second ? &*it->second : nullptr;
}

}  // namespace engine
