#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// The value a tween drives: it reads its start when the tween starts (after the delay) and
// writes the value for a point of the animation.
class TweenProperty {
public:
    virtual ~TweenProperty() = default;

    virtual void Capture() = 0;
    // Writes the value at progress t (0..1); t = 0 and t = 1 write the ends exactly.
    virtual void Apply(Ease ease, float t) = 0;

protected:
    // The end an angle tween heads for so that it turns by the shortest way (at most 180°).
    static float ShortestEnd(float fromDegrees, float toDegrees);
};

}  // namespace engine
