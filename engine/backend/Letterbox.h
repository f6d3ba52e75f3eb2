#pragma once

#include "engine/backend/RectF.h"

namespace engine {

// The largest rectangle of aspect aspectW:aspectH (whole pixels) centred in an output of
// outputWidth x outputHeight pixels; the rest of the output is the letterbox. Empty when the
// output or the aspect has no area.
RectF LetterboxViewport(int outputWidth, int outputHeight, int aspectW = 9, int aspectH = 16);

}  // namespace engine
