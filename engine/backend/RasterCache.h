#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/backend/RgbaImage.h"

namespace engine {

// Rasterised SVG art kept on disk between runs, so a start does not pay again for pictures
// it drew before. An entry is keyed by the file's path, size and modification time and the
// raster scale; a changed file simply misses. An entry carries its size and a checksum of its
// pixels (see RasterEntry); one that does not match them is dropped and drawn again. Lives in
// $XDG_CACHE_HOME/tezmo/raster (or
// ~/.cache/tezmo/raster). A cache that cannot be read or written only costs time.
//
// Every window size, checkout and edited picture adds entries, so the cache is bounded: a hit
// marks its entry as just used, and Trim removes the least recently used entries once the
// whole cache grows past its budget.
class RasterCache {
public:
    static constexpr std::uintmax_t kBudgetBytes = 256u << 20;

    static std::optional<RgbaImage> Load(const std::filesystem::path& file, float scale);
    static void Store(const std::filesystem::path& file, float scale, const RgbaImage& image);
    // When the entries take more than `budgetBytes`, removes the least recently used until
    // they take at most three quarters of it. Returns how many were removed.
    static int Trim(std::uintmax_t budgetBytes = kBudgetBytes);
    static std::filesystem::path Directory();
};

}  // namespace engine
