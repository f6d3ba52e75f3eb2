#pragma once

#include "engine/backend/RectF.h"

namespace engine {

// The largest rectangle of aspect aspectW:aspectH (whole pixels) centred in an output of
// outputWidth x outputHeight pixels; the rest of the output is the letterbox. Empty when the
// output or the aspect has no area.
RectF LetterboxViewport(int outputWidth, int outputHeight, int aspectW = 9, int aspectH = 16);

// The game's part of the output: all of it on any portrait aspect from 3:4 (tablets) to 9:21
// (the tallest phones). Outside that range the game keeps a centred column of the nearest
// aspect in the range (a 3:4 column on a desktop's landscape window) and the rest is
// background. Empty when the output has no area.
RectF PortraitViewport(int outputWidth, int outputHeight);

}  // namespace engine
