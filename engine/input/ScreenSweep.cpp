#include "engine/input/ScreenSweep.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/SegmentWalk.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// The screen rectangle around the eight corners of the collider's box.
RectF ScreenBox(const Camera& camera, const BoxCollider& collider) {
    const Transform& transform = collider.transform();
    const Vector3 half = collider.size() * 0.5f;
    float left = std::numeric_limits<float>::infinity();
    float top = left;
    float right = -left;
    float bottom = -left;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local = collider.center() + Vector3{corner & 1 ? half.x : -half.x,
                                                          corner & 2 ? half.y : -half.y,
                                                          corner & 4 ? half.z : -half.z};
        const Vector3 screen = camera.WorldToScreenPoint(transform.TransformPoint(local));
        left = std::min(left, screen.x);
        right = std::max(right, screen.x);
        top = std::min(top, screen.y);
        bottom = std::max(bottom, screen.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::vector<Ref<BoxCollider>> ScreenSweep::Cast(const Camera& camera, Vector2 from, Vector2 to,
                                                std::string_view layer) {
    std::vector<BoxCollider*> colliders;
    std::vector<RectF> boxes;
    World::Instance().ForEachObjectOfType<BoxCollider>([&](BoxCollider* collider) {
        if (!layer.empty() && collider->layer() != layer) return;
        colliders.push_back(collider);
        boxes.push_back(ScreenBox(camera, *collider));
    });
    std::vector<Ref<BoxCollider>> crossed;
    for (const size_t index : SegmentWalk::Crossed(from, to, boxes))
        crossed.emplace_back(colliders[index]);
    return crossed;
}

}  // namespace engine
