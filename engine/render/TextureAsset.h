#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A texture file found under resources/: where it is and how big its art is.
struct TextureAsset {
    int id = 0;  // unique per file while the library lives; keys the render caches
    std::string name;
    std::filesystem::path file;
    Vector2 nativeSize;  // in art pixels (an SVG's own units, a PNG's pixels)
};

}  // namespace engine
