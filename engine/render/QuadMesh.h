#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

namespace engine {

// The flat mesh of a board cell: only its extent matters (the layout reads the local bounds
// to size the bricks). A unit quad by default; it draws nothing itself.
//
// Template fields ("QuadMesh"): "size" ([x, y, z], default [1, 1, 0]), "center" ([x, y, z]).
class QuadMesh : public Component {
public:
    Bounds localBounds() const { return _bounds; }
    void SetLocalBounds(Bounds bounds) { _bounds = bounds; }
    // The box around the transformed local bounds.
    Bounds bounds() const;

private:
    Bounds _bounds{Vector3::zero(), {1.0f, 1.0f, 0.0f}};
};

}  // namespace engine
