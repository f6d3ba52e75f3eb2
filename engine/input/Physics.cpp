#include "engine/input/Physics.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// The ray's origin and the point one direction ahead, in the space of one parent. Colliders
// share their parents (the board's cells have one), so each parent's space is worked out once
// per cast; the points come out exactly as a walk from each collider would give them.
class ParentSpaces {
public:
    explicit ParentSpaces(const Ray& ray)
        : _origin(ray.origin), _ahead(ray.origin + ray.direction) {}

    void ToLocal(const Transform& transform, Vector3& origin, Vector3& ahead) {
        const Transform* parent = transform.parent();
        const Space& space = of(parent);
        origin = transform.FromParent(space.origin);
        ahead = transform.FromParent(space.ahead);
    }

private:
    struct Space {
        const Transform* parent;
        Vector3 origin;
        Vector3 ahead;
    };

    const Space& of(const Transform* parent) {
        for (const Space& space : _spaces) {
            if (space.parent == parent) return space;
        }
        Space space{parent, _origin, _ahead};
        if (parent) parent->InverseTransformPoints(space.origin, space.ahead);
        return _spaces.emplace_back(space);
    }

    Vector3 _origin;
    Vector3 _ahead;
    std::vector<Space> _spaces;
};

}  // namespace

bool Physics::Raycast(const Ray& ray, std::string_view layer, float maxDistance, RaycastHit& hit) {
    if (ray.direction.Length() == 0.0f || !(maxDistance >= 0.0f)) return false;
    ParentSpaces spaces(ray);
    BoxCollider* best = nullptr;
    float bestDistance = 0.0f;
    // Colliders come in creation order, which gives the tie-break.
    World::Instance().ForEachObjectOfType<BoxCollider>([&](BoxCollider* collider) {
        if (!layer.empty() && collider->layer() != layer) return;
        Vector3 origin;
        Vector3 ahead;
        spaces.ToLocal(collider->transform(), origin, ahead);
        const auto distance = collider->RaycastLocal(origin, ahead, maxDistance);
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
