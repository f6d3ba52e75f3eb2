#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Ray.h"

namespace engine {

class GameObject;

// What a raycast hit. The collider is a handle: it reads as null once the collider is gone.
struct RaycastHit {
    Ref<BoxCollider> collider;
    Vector3 point;
    float distance = 0.0f;

    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

// Raycasts against the box colliders of active objects.
class Physics {
public:
    // The nearest collider on `layer` (an empty layer name matches every layer) that the ray
    // enters within maxDistance. Colliders the ray starts inside are not hit. Ties: the
    // nearest entry wins; entries within 1e-5 units count as equal, and then the collider
    // created first wins, so overlapping cells always give the same answer. On a miss `hit` is
    // left as it was.
    static bool Raycast(const Ray& ray, std::string_view layer, float maxDistance, RaycastHit& hit);

    static constexpr float kTieDistance = 1e-5f;
};

}  // namespace engine
