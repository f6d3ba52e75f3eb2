// Arbitrary bytes as a raster cache entry: decoding never crashes or overreads, and an entry
// it accepts encodes back to exactly the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/backend/RasterEntry.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto image = engine::RasterEntry::Decode(bytes, problem);
    Check(image.has_value() == problem.empty());
    if (!image) return 0;
    Check(image->pixels.size() == static_cast<size_t>(image->width) * image->height * 4);
    const auto encoded = engine::RasterEntry::Encode(*image);
    Check(encoded && *encoded == bytes);
    return 0;
}
