#include "engine/backend/RasterEntry.h"

#include <cstring>

namespace engine {

namespace {

constexpr char kMagic[8] = {'T', 'Z', 'R', 'A', 'S', 'T', '0', '2'};

template <class T>
void Put(std::string& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

template <class T>
T Take(std::string_view bytes, std::size_t at) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

bool SizeIsSane(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= RasterEntry::kMaxSide &&
           height <= RasterEntry::kMaxSide;
}

}  // namespace

uint64_t RasterEntry::Checksum(std::string_view pixels) {
    // FNV-1a over 64-bit words: a pass over a full-screen picture costs little next to
    // drawing it again, and any damaged byte changes the sum.
    constexpr uint64_t kPrime = 0x100000001b3ull;
    uint64_t sum = 0xcbf29ce484222325ull ^ pixels.size();
    std::size_t i = 0;
    for (; i + 8 <= pixels.size(); i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, pixels.data() + i, 8);
        sum = (sum ^ word) * kPrime;
    }
    for (; i < pixels.size(); ++i)
        sum = (sum ^ static_cast<uint8_t>(pixels[i])) * kPrime;
    return sum;
}

std::optional<std::string> RasterEntry::Encode(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0) return std::nullopt;
    const auto width = static_cast<uint64_t>(image.width);
    const auto height = static_cast<uint64_t>(image.height);
    if (!SizeIsSane(width, height) || image.pixels.size() != width * height * 4) {
        return std::nullopt;
    }
    const std::string_view pixels(reinterpret_cast<const char*>(image.pixels.data()),
                                  image.pixels.size());
    std::string out(kMagic, sizeof kMagic);
    out.reserve(kHeaderBytes + pixels.size());
    Put<uint32_t>(out, static_cast<uint32_t>(width));
    Put<uint32_t>(out, static_cast<uint32_t>(height));
    Put<uint64_t>(out, pixels.size());
    Put<uint64_t>(out, Checksum(pixels));
    out.append(pixels);
    return out;
}

std::optional<RgbaImage> RasterEntry::Decode(std::string_view bytes, std::string& problem) {
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        problem = "not an entry of this version";
        return std::nullopt;
    }
    const uint32_t width = Take<uint32_t>(bytes, 8);
    const uint32_t height = Take<uint32_t>(bytes, 12);
    const uint64_t count = Take<uint64_t>(bytes, 16);
    const uint64_t checksum = Take<uint64_t>(bytes, 24);
    if (!SizeIsSane(width, height) || count != uint64_t{width} * height * 4) {
        problem = "its size is wrong";
        return std::nullopt;
    }
    const std::string_view pixels = bytes.substr(kHeaderBytes);
    if (pixels.size() != count) {
        problem = "its pixels are cut short or followed by more";
        return std::nullopt;
    }
    if (Checksum(pixels) != checksum) {
        problem = "its pixels are damaged";
        return std::nullopt;
    }
    RgbaImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.assign(pixels.begin(), pixels.end());
    return image;
}

}  // namespace engine
