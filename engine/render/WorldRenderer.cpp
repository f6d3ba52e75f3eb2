/*
 * Gathers the renderers once per call and turns them into a culled, depth-sorted draw list for
 * each camera that passes the checks. Render resets the counters and binds the texture cache to
 * the device before RenderCamera uses either. The draw list is a member refilled per camera, so
 * its storage is reused.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <exception>

#include "engine/backend/RenderDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void WorldRenderer::Render(RenderDevice& device) {
    _stats = {};
    _cache.Bind(device);
    const auto cameras = Camera::allCameras();
    const auto renderers = World::Instance().FindObjectsOfType<Renderer>();
    for (const Camera* camera : cameras) {
        if (!camera->renderWorld() || camera->pixelsPerUnit() <= 0.0f) continue;
        ++_stats.cameras;
        RenderCamera(device, *camera, renderers);
    }
}

void WorldRenderer::RenderCamera(RenderDevice& device, const Camera& camera,
                                 const std::vector<Renderer*>& renderers) {
    const Bounds view = camera.viewBounds();
    // Depth is read once per renderer: world positions walk the parent chain.
    _order.clear();
    for (Renderer* renderer : renderers) {
        if (!renderer->bounds().OverlapsXY(view)) {
            ++_stats.culled;
            continue;
        }
        _order.emplace_back(renderer->transform().position().z, renderer);
    }
    // At equal depth and sortingOrder the stable sort keeps the order of `renderers`. A renderer
    // at z 5 draws before one at z 2, whatever their sortingOrder.
    std::stable_sort(_order.begin(), _order.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second->sortingOrder() < b.second->sortingOrder();
    });
    const RenderContext context{device, camera, _cache};
    device.SetClip(camera.pixelRect());
    for (const auto& [depth, renderer] : _order) {
        // A renderer that throws a std::exception costs only its own draw: the loop goes on and
        // the clip is still reset below.
        try {
            renderer->Render(context);
            ++_stats.drawn;
        } catch (const std::exception& e) {
            Log::Error("render: drawing '{}' failed: {}", renderer->gameObject().name(), e.what());
        }
    }
    device.SetClip(std::nullopt);
}

}  // namespace engine
