/*
 * Picks the angle to interpolate towards: from 350 to 10 degrees it returns 370, a 20 degree turn.
 */
#include "engine/tween/TweenProperty.h"

#include <cmath>

namespace engine {

float TweenProperty::ShortestEnd(float fromDegrees, float toDegrees) {
    float delta = std::fmod(toDegrees - fromDegrees, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return fromDegrees + delta;
}

}  // namespace engine
