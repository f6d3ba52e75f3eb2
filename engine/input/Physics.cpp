#include "engine/input/Physics.h"

#include "engine/core/World.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, std::string_view layer, float maxDistance, RaycastHit& hit) {
    BoxCollider* best = nullptr;
    float bestDistance = 0.0f;
    // Colliders come in creation order, which gives the tie-break.
    World::Instance().ForEachObjectOfType<BoxCollider>([&](BoxCollider* collider) {
        if (!layer.empty() && collider->layer() != layer) return;
        const auto distance = collider->Raycast(ray, maxDistance);
        if (!distance) return;
        if (best && *distance >= bestDistance - kTieDistance) return;
        best = collider;
        bestDistance = *distance;
    });
    if (!best) return false;
    hit.collider = best;
    hit.distance = bestDistance;
    hit.point = ray.GetPoint(bestDistance);
    return true;
}

}  // namespace engine
