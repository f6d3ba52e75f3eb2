#include "engine/backend/RasterCache.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'T', 'Z', 'R', 'A', 'S', 'T', '0', '1'};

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

struct Entry {
    std::filesystem::path path;
    std::uintmax_t bytes = 0;
    std::filesystem::file_time_type used;
};

std::vector<Entry> ListEntries(const std::filesystem::path& directory) {
    std::vector<Entry> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() != ".rgba") continue;
        Entry entry{it->path(), it->file_size(ec), it->last_write_time(ec)};
        if (!ec) entries.push_back(std::move(entry));
        ec.clear();
    }
    return entries;
}

}  // namespace

int RasterCache::Trim(std::uintmax_t budgetBytes) {
    std::vector<Entry> entries = ListEntries(Directory());
    std::uintmax_t total = 0;
    for (const Entry& entry : entries)
        total += entry.bytes;
    if (total <= budgetBytes) return 0;
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.used < b.used; });
    const std::uintmax_t target = budgetBytes / 4 * 3;
    int removed = 0;
    std::error_code ec;
    for (const Entry& entry : entries) {
        if (total <= target) break;
        if (!std::filesystem::remove(entry.path, ec)) continue;
        total -= entry.bytes;
        ++removed;
    }
    Log::Info("raster cache: removed {} least recently used entries, {} MB kept", removed,
              total >> 20);
    return removed;
}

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
    std::error_code ec;
    std::filesystem::last_write_time(*entry, std::filesystem::file_time_type::clock::now(), ec);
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
