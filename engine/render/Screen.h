#pragma once

#include "engine/backend/RectF.h"

namespace engine {

// The game's part of the output: the largest 9:16 rectangle centred in the output pixels of
// the attached render device (Graphics). Without a device (unit tests, tools) the output is
// the size set here, 1080 x 1920 unless told otherwise.
class Screen {
public:
    static int outputWidth();
    static int outputHeight();
    // The 9:16 viewport in output pixels (origin top-left, y down); empty for a zero output.
    static RectF viewport();
    // The viewport's size in pixels: what the game calls the screen size.
    static int width();
    static int height();

    // The output size used while no device is attached.
    static void SetFallbackOutputSize(int width, int height);

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
};

}  // namespace engine
