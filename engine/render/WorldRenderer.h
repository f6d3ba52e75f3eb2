#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/RenderCache.h"

namespace engine {

class Camera;
class RenderDevice;
class Renderer;

// Draws the world: frame step 10, after the host cleared the frame and before the canvas.
// For each camera that renders the world (ascending depth), every active renderer whose
// bounds it sees, farthest first (larger z), then by sortingOrder (higher on top), then in
// creation order. Drawing stays inside the camera's viewport. Textures are made once per
// device and raster step and then reused; nothing unchanged is rasterised again.
//
//   engine::WorldRenderer world;                    // owned by the host, one per device
//   device.Clear(background);
//   world.Render(device);
//   /* canvas */
//   device.Present();
class WorldRenderer {
public:
    struct Stats {
        int cameras = 0;
        int drawn = 0;   // renderer draws this frame (all cameras)
        int culled = 0;  // renderers outside a camera's view
    };

    void Render(RenderDevice& device);

    const Stats& lastFrame() const { return _stats; }
    const RenderCache& cache() const { return _cache; }
    // Drops every texture made so far (they are made again when next drawn).
    void ClearCaches() { _cache.Clear(); }

private:
    void RenderCamera(RenderDevice& device, const Camera& camera,
                      const std::vector<Renderer*>& renderers);

    RenderCache _cache;
    std::vector<std::pair<float, Renderer*>> _order;  // depth, renderer
    Stats _stats;
};

}  // namespace engine
