#include "engine/backend/Letterbox.h"

#include <cstdint>

namespace engine {

RectF LetterboxViewport(int outputWidth, int outputHeight, int aspectW, int aspectH) {
    if (outputWidth <= 0 || outputHeight <= 0 || aspectW <= 0 || aspectH <= 0) return {};
    // Integer arithmetic so exact fits (540 x 960, 1080 x 1920) stay exact.
    const int64_t widthForFullHeight = int64_t{outputHeight} * aspectW / aspectH;
    int64_t w = outputWidth;
    int64_t h = outputHeight;
    // With 9:16, a 1920 x 1080 output gives width 607 at x 656; 600 x 1200 would need width 675,
    // so it becomes 600 x 1066 at y 67.
    if (widthForFullHeight <= outputWidth) {
        w = widthForFullHeight;
    } else {
        h = int64_t{outputWidth} * aspectH / aspectW;
    }
    const int64_t x = (outputWidth - w) / 2;
    const int64_t y = (outputHeight - h) / 2;
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
            static_cast<float>(h)};
}

}  // namespace engine

namespace engine {

RectF PortraitViewport(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return {};
    // Compared as integers: width / height > 3 / 4 is 4 * width > 3 * height.
    const int64_t w = outputWidth;
    const int64_t h = outputHeight;
    if (4 * w > 3 * h) return LetterboxViewport(outputWidth, outputHeight, 3, 4);
    if (21 * w < 9 * h) return LetterboxViewport(outputWidth, outputHeight, 9, 21);
    return {0.0f, 0.0f, static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
}

}  // namespace engine
