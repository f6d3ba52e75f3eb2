#include "engine/backend/RasterCache.h"

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr char kMagic[8] = {'T', 'Z', 'R', 'A', 'S', 'T', '0', '1'};
constexpr uint32_t kMaxSide = 8192;

std::optional<std::filesystem::path> EntryFor(const std::filesystem::path& file, float scale) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(file, ec);
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    const std::string key =
        fmt::format("{}|{}|{}|{}", absolute.string(), size, written.time_since_epoch().count(),
                    std::lround(scale * 1000));
    return RasterCache::Directory() / fmt::format("{:016x}.rgba", std::hash<std::string>{}(key));
}

}  // namespace

std::filesystem::path RasterCache::Directory() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "tezmo" / "raster";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".cache" / "tezmo" / "raster";
    }
    return std::filesystem::temp_directory_path() / "tezmo-raster";
}

std::optional<RgbaImage> RasterCache::Load(const std::filesystem::path& file, float scale) {
    const auto entry = EntryFor(file, scale);
    if (!entry) return std::nullopt;
    std::ifstream in(*entry, std::ios::binary);
    if (!in) return std::nullopt;
    char magic[sizeof kMagic];
    uint32_t w = 0, h = 0;
    in.read(magic, sizeof magic);
    in.read(reinterpret_cast<char*>(&w), sizeof w);
    in.read(reinterpret_cast<char*>(&h), sizeof h);
    if (!in || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || w == 0 || h == 0 || w > kMaxSide ||
        h > kMaxSide) {
        return std::nullopt;
    }
    RgbaImage image;
    image.width = static_cast<int>(w);
    image.height = static_cast<int>(h);
    image.pixels.resize(static_cast<size_t>(w) * h * 4);
    in.read(reinterpret_cast<char*>(image.pixels.data()),
            static_cast<std::streamsize>(image.pixels.size()));
    if (in.gcount() != static_cast<std::streamsize>(image.pixels.size())) return std::nullopt;
    return image;
}

void RasterCache::Store(const std::filesystem::path& file, float scale, const RgbaImage& image) {
    const auto entry = EntryFor(file, scale);
    if (!entry || image.Empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(entry->parent_path(), ec);
    // Written beside the entry and renamed over it, so a reader never sees half an entry.
    auto temporary = *entry;
    temporary += fmt::format(".{}.tmp", ::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        const uint32_t w = static_cast<uint32_t>(image.width);
        const uint32_t h = static_cast<uint32_t>(image.height);
        out.write(kMagic, sizeof kMagic);
        out.write(reinterpret_cast<const char*>(&w), sizeof w);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(image.pixels.data()),
                  static_cast<std::streamsize>(image.pixels.size()));
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    std::filesystem::rename(temporary, *entry, ec);
    if (ec) std::filesystem::remove(temporary, ec);
}

}  // namespace engine
