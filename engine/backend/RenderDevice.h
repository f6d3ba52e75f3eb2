#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/backend/BlendMode.h"
#include "engine/backend/Color.h"
#include "engine/backend/DrawOptions.h"
#include "engine/backend/RectF.h"
#include "engine/backend/RgbaImage.h"
#include "engine/backend/Texture.h"
#include "engine/backend/Vertex.h"

namespace engine {

// Everything the engine draws goes through this: a window's accelerated renderer or the
// offscreen software renderer. Coordinates are output pixels, origin top-left, y down.
// A frame is: Clear, any number of draws, Present. Failures are logged, never thrown.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Size of the drawable output in pixels (follows window resizes and high-DPI scaling).
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;
    // The game's portrait part of the output (PortraitViewport); the game draws inside it.
    RectF Viewport() const;

    // A PNG or SVG file as a texture. SVG is rasterised at `rasterScale` pixels per unit of
    // the art (so it stays crisp at any display size); PNG is loaded at its own size and the
    // scale is ignored. Each (file, scale) is loaded once and then served from the cache, a
    // file that failed included (null, logged once). A scale that is not a number in (0, 64]
    // gives null. Once the output's size changes, textures nobody but the cache holds any more
    // are dropped: the art follows the size, and a window dragged through hundreds of sizes
    // would otherwise keep a raster of everything at each of them.
    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file,
                                         float rasterScale = 1.0f);
    // A texture from RGBA pixels (rows top to bottom, R, G, B, A bytes); null when the size
    // does not match the pixel count. Not cached.
    virtual std::shared_ptr<Texture> CreateTexture(int width, int height,
                                                   std::span<const uint8_t> rgba) = 0;
    std::shared_ptr<Texture> CreateTexture(const RgbaImage& image);

    // Fills the whole output (what lies around the portrait column included) and lifts the clip.
    virtual void Clear(Color color) = 0;
    // The whole texture into `dst`.
    void Draw(const Texture& texture, const RectF& dst, const DrawOptions& options = {});
    // The `src` part of the texture (texture pixels) into `dst`.
    virtual void Draw(const Texture& texture, const RectF& src, const RectF& dst,
                      const DrawOptions& options = {}) = 0;
    // Triangles given by `indices` into `vertices` (three per triangle), coloured per vertex
    // and textured when `texture` is not null. For fills, gradients and clipped sprites.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices,
                               BlendMode blend = BlendMode::Alpha) = 0;
    virtual void FillRect(const RectF& rect, Color color, BlendMode blend = BlendMode::Alpha) = 0;
    // Limits drawing to `clip` (output pixels) until changed; std::nullopt lifts it.
    virtual void SetClip(std::optional<RectF> clip) = 0;
    // Ends the frame and shows it.
    virtual void Present() = 0;
    uint64_t PresentedFrames() const { return _presentedFrames; }

    // The frame as drawn so far. Offscreen, after Present() this is the presented frame until
    // the next Clear or draw. The window reads its back buffer, so there read before Present().
    virtual std::optional<RgbaImage> ReadPixels() = 0;
    // ReadPixels written as a PNG; false on failure (logged).
    bool SaveScreenshot(const std::filesystem::path& file);

    // Whether the device draws what it can into its frame itself instead of through the
    // platform renderer (the offscreen device does, for speed); false turns that off, for
    // comparing the two.
    virtual bool DrawsDirectly() const { return false; }
    virtual void SetDrawsDirectly(bool) {}

    size_t CachedTextureCount() const { return _textureCache.size(); }
    void ClearTextureCache() { _textureCache.clear(); }

protected:
    RenderDevice() = default;
    // Loads `file` without looking at the cache; null on failure (logged).
    virtual std::shared_ptr<Texture> LoadTextureFile(const std::filesystem::path& file,
                                                     float rasterScale) = 0;
    void CountPresentedFrame() { ++_presentedFrames; }

private:
    void drop_unused_textures_after_resize();

    std::map<std::pair<std::string, int>, std::shared_ptr<Texture>> _textureCache;
    // The output's size when the cache was last pruned.
    std::pair<int, int> _cachedForSize{0, 0};
    uint64_t _presentedFrames = 0;
};

}  // namespace engine
