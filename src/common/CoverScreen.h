#pragma once

#include "engine/core/Component.h"

namespace Tezmo {

// Grows the sprite on its object, evenly and never below its template size, until it covers
// everything the world camera sees: a full-screen backdrop stays full-screen on tall phones
// and on tablets. Follows the camera when the screen changes size.
//
// Template fields ("CoverScreen"): none.
class CoverScreen : public engine::Component {
public:
    // The even scale that makes a sprite of `size` cover a view of `view`, at least 1.
    static float ScaleToCover(float spriteWidth, float spriteHeight, float viewWidth,
                              float viewHeight);

protected:
    void Update() override;

private:
    float _baseScale = 0.0f;  // the template's scale, read at the first update
};

}  // namespace Tezmo
