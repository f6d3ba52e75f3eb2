#pragma once

#include "engine/backend/RectF.h"

namespace engine {

// The game's part of the output: the portrait viewport (PortraitViewport) of the output
// pixels of the attached render device (Graphics), the whole output on a phone or tablet. Without a
// device (unit tests, tools) the output is the size set here, 1080 x 1920 unless told otherwise.
class Screen {
public:
    static int outputWidth();
    static int outputHeight();
    // The portrait viewport in output pixels (origin top-left, y down); empty for a zero output.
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
