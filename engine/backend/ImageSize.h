#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// The native size of a picture file without decoding it: an SVG's width and height
// attributes (or its viewBox), a PNG's header. Lets sprites know their bounds when no
// render device is attached.
class ImageSize {
public:
    static std::optional<Vector2> Read(const std::filesystem::path& file);
    static std::optional<Vector2> FromSvg(std::string_view text);
    static std::optional<Vector2> FromPng(std::string_view bytes);
};

}  // namespace engine
