#pragma once

#include "engine/backend/RgbaImage.h"

namespace engine {

// The dissolve look: pixels whose noise value lies above the amount left are cut away, and a
// thin hot rim glows along the cut. The noise is fixed per position within the picture, so
// successive amounts eat into the sprite the same way every time.
class DissolveMask {
public:
    // `amount` 1 keeps the picture whole, 0 removes everything.
    static RgbaImage Apply(const RgbaImage& source, float amount);
    // The noise at a point of the picture, u and v in [0, 1]; values in [0, 1).
    static float Noise(float u, float v);
};

}  // namespace engine
