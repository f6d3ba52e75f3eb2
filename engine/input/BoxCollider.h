#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Ray.h"

namespace engine {

// A box for Physics::Raycast: `center` and `size` in the object's local space (so it turns
// and scales with the object), on a named layer ("Lattice" for the board's cells).
//
// Template fields ("BoxCollider"): "center" ([x, y, z]), "size" ([x, y, z], default
// [1, 1, 1]), "layer" (string, default "Default").
class BoxCollider : public Component {
public:
    static constexpr std::string_view kDefaultLayer = "Default";

    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }
    const std::string& layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    // The distance along `ray` at which it enters this box, within maxDistance; nothing when
    // it misses or starts inside the box.
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;
    // The same test for a ray already in the object's local space, given by its origin and
    // the point one direction ahead of it; the ray's direction must not be zero.
    std::optional<float> RaycastLocal(Vector3 origin, Vector3 ahead, float maxDistance) const;

private:
    Vector3 _center;
    Vector3 _size = Vector3::one();
    std::string _layer{kDefaultLayer};
};

}  // namespace engine
