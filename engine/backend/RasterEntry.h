#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/RgbaImage.h"

namespace engine {

// The bytes of one raster cache entry. A header carries the picture's size, the number of
// pixel bytes that follow and a checksum of them, so that an entry cut short, grown, or
// damaged on the disk is recognised and dropped instead of being drawn as it is:
//
//   "TZRAST02"  width (u32)  height (u32)  pixel bytes (u64)  checksum (u64)  pixels (RGBA)
//
// (numbers little-endian).
class RasterEntry {
public:
    static constexpr uint32_t kMaxSide = 8192;
    static constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 8 + 8;
    static constexpr std::uintmax_t kMaxBytes =
        kHeaderBytes + std::uintmax_t{kMaxSide} * kMaxSide * 4;

    // Nothing for an image whose size and pixels do not agree (or that is empty, or too big).
    static std::optional<std::string> Encode(const RgbaImage& image);
    // The picture, or nothing with the reason in `problem`.
    static std::optional<RgbaImage> Decode(std::string_view bytes, std::string& problem);

    static uint64_t Checksum(std::string_view pixels);
};

}  // namespace engine
