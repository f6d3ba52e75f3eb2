#pragma once

#include "engine/core/Math.h"

namespace engine {

// A 2D affine map, x' = a x + c y + tx, y' = b x + d y + ty. The canvas composes one per node
// (translation, rotation about z, scale) to place rectangles in canvas space.
struct UiMatrix {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static UiMatrix Identity() { return {}; }
    // Translation by `position`, then rotation by `degrees` (counter-clockwise, y up), then
    // scale: the placement of a child in its parent.
    static UiMatrix Placement(Vector2 position, float degrees, Vector2 scale);

    UiMatrix operator*(const UiMatrix& o) const;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Only the linear part (directions and lengths, no translation).
    Vector2 ApplyLinear(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The inverse map; the identity when this one is singular (a zero scale).
    UiMatrix Inverse() const;
    // True when axis-aligned rectangles stay axis-aligned (no rotation or shear).
    bool IsAxisAligned() const;
};

}  // namespace engine
