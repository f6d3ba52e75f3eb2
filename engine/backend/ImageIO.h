#pragma once

#include <filesystem>
#include <optional>

#include "engine/backend/RgbaImage.h"

namespace engine {

// Reading and writing PNG files as plain pixels (screenshots, generated art, tests).
class ImageIO {
public:
    // The picture in `file` (PNG, or anything SDL_image reads) as RGBA; nothing when it
    // cannot be read (logged).
    static std::optional<RgbaImage> LoadPngPixels(const std::filesystem::path& file);
    // Writes `image` as a PNG; false when the image is empty or the file cannot be written
    // (logged).
    static bool SavePngPixels(const std::filesystem::path& file, const RgbaImage& image);
};

}  // namespace engine
