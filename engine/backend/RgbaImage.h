#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/backend/Color.h"

namespace engine {

// Pixels in memory: rows top to bottom, 4 bytes per pixel in the order R, G, B, A.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y); transparent black outside the image.
    Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return Color::Transparent();
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
};

}  // namespace engine
