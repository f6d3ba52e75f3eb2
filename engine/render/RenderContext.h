#pragma once

namespace engine {

class Camera;
class RenderCache;
class RenderDevice;

// What a renderer draws with during WorldRenderer::Render: the device, the camera of this
// pass and the textures made for that device.
struct RenderContext {
    RenderDevice& device;
    const Camera& camera;
    RenderCache& cache;
};

}  // namespace engine
