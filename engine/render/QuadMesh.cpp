/*
 * Transforms all eight corners of the local box, since rotation can make any of them an extreme.
 */
#include "engine/render/QuadMesh.h"

#include "engine/core/Transform.h"

namespace engine {

Bounds QuadMesh::bounds() const {
    const Vector3 lo = _bounds.min(), hi = _bounds.max();
    const Transform& t = transform();
    Bounds box{t.TransformPoint(lo), Vector3::zero()};
    for (int i = 1; i < 8; ++i) {
        // i = 5 (binary 101) picks hi.x, lo.y, hi.z.
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        box = box.Encapsulate(t.TransformPoint(corner));
    }
    return box;
}

}  // namespace engine
