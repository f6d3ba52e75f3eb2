#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/backend/RgbaImage.h"
#include "engine/backend/Texture.h"
#include "engine/render/TextureAsset.h"

namespace engine {

class RenderDevice;

// The textures one render device made for the world: sprites at their raster steps and
// dissolved copies at quantised amounts. Nothing is made twice; a different device drops it
// all.
class RenderCache {
public:
    // The number of steps a dissolve amount is rounded to.
    static constexpr int kDissolveSteps = 32;

    void Bind(RenderDevice& device);
    RenderDevice* device() const { return _device; }

    // The asset rasterised at the raster step for `wantedScale` (pixels per art unit); null
    // when it cannot be loaded (logged once by the device).
    const Texture* Sprite(const TextureAsset& asset, float wantedScale);
    // The asset with the dissolve applied at `step` of kDissolveSteps (1 ... steps - 1), made
    // from its pixels at the art's own size; null when the pixels cannot be read.
    const Texture* Dissolved(const TextureAsset& asset, int step);

    void Clear();
    // Bytes of texture memory held now (as RGBA), and the most held at any time.
    size_t TextureBytes() const { return _bytes; }
    size_t PeakTextureBytes() const { return _peakBytes; }

private:
    void Count(const Texture* texture);
    const RgbaImage* SourcePixels(const TextureAsset& asset);

    RenderDevice* _device = nullptr;
    std::unordered_map<uint64_t, std::shared_ptr<Texture>> _sprites;
    std::unordered_map<uint64_t, std::shared_ptr<Texture>> _dissolved;
    std::unordered_map<int, std::optional<RgbaImage>> _pixels;
    size_t _bytes = 0;
    size_t _peakBytes = 0;
};

}  // namespace engine
