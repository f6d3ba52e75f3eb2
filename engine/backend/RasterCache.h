#pragma once

#include <filesystem>
#include <optional>

#include "engine/backend/RgbaImage.h"

namespace engine {

// Rasterised SVG art kept on disk between runs, so a start does not pay again for pictures
// it drew before. An entry is keyed by the file's path, size and modification time and the
// raster scale; a changed file simply misses. Lives in $XDG_CACHE_HOME/tezmo/raster (or
// ~/.cache/tezmo/raster). A cache that cannot be read or written only costs time.
class RasterCache {
public:
    static std::optional<RgbaImage> Load(const std::filesystem::path& file, float scale);
    static void Store(const std::filesystem::path& file, float scale, const RgbaImage& image);
    static std::filesystem::path Directory();
};

}  // namespace engine
