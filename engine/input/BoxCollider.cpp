#include "engine/input/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// Slab test on one axis; narrows [enter, leave]. False when the ray misses the slab.
bool Slab(float origin, float direction, float lo, float hi, float& enter, float& leave) {
    if (std::fabs(direction) < 1e-12f) return origin >= lo && origin <= hi;
    float t1 = (lo - origin) / direction;
    float t2 = (hi - origin) / direction;
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    return enter <= leave;
}

}  // namespace

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    if (ray.direction.Length() == 0.0f) return std::nullopt;  // RaycastLocal checks the rest
    // The box is tested in local space: the transform is affine, so the distance parameter t
    // along the ray is the same in both spaces.
    Vector3 origin = ray.origin;
    Vector3 ahead = ray.origin + ray.direction;
    transform().InverseTransformPoints(origin, ahead);
    return RaycastLocal(origin, ahead, maxDistance);
}

std::optional<float> BoxCollider::RaycastLocal(Vector3 origin, Vector3 ahead,
                                               float maxDistance) const {
    if (!(maxDistance >= 0.0f)) return std::nullopt;
    const Vector3 direction = ahead - origin;
    const Vector3 half = {std::fabs(_size.x) * 0.5f, std::fabs(_size.y) * 0.5f,
                          std::fabs(_size.z) * 0.5f};
    const Vector3 lo = _center - half, hi = _center + half;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    if (!Slab(origin.x, direction.x, lo.x, hi.x, enter, leave) ||
        !Slab(origin.y, direction.y, lo.y, hi.y, enter, leave) ||
        !Slab(origin.z, direction.z, lo.z, hi.z, enter, leave))
        return std::nullopt;
    if (enter < 0.0f || enter > maxDistance) return std::nullopt;
    return enter;
}

}  // namespace engine
