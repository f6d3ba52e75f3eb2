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

#include "engine/backend/RasterEntry.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Names the entry for a picture, or gives nothing when the source's size or time cannot be read.
// The scale enters the key in thousandths, so 1.5 becomes 1500 and tiny float differences still
// hit the same entry.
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
        // Temporaries from Store end in ".tmp", so they are neither counted nor removed here.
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
    // Going down to three quarters leaves room for new entries before the next trim has work to
    // do. With a budget of 400 and five entries of 100, the target is 300 and the two oldest go.
    const std::uintmax_t target = budgetBytes / 4 * 3;
    int removed = 0;
    std::error_code ec;
    for (const Entry& entry : entries) {
        if (total <= target) break;
        // An entry that could not be removed still counts towards the total, so the loop goes on
        // to newer ones.
        if (!std::filesystem::remove(entry.path, ec)) continue;
        total -= entry.bytes;
        ++removed;
    }
    Log::Info("raster cache: removed {} least recently used entries, {} MB kept", removed,
              total >> 20);
    return removed;
}

std::filesystem::path RasterCache::Directory() {
    // A variable that is set but empty is treated as unset.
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
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(*entry, ec);
    if (ec) return std::nullopt;
    std::string problem = "it is larger than any entry";
    if (bytes <= RasterEntry::kMaxBytes) {
        std::ifstream in(*entry, std::ios::binary);
        std::string content(bytes, '\0');
        in.read(content.data(), static_cast<std::streamsize>(content.size()));
        content.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        if (auto image = RasterEntry::Decode(content, problem)) {
            std::filesystem::last_write_time(*entry, std::filesystem::file_time_type::clock::now(),
                                             ec);
            return image;
        }
    }
    // Drawn again and stored afresh by the caller.
    Log::Debug("raster cache: dropping {} ({})", entry->filename().string(), problem);
    std::filesystem::remove(*entry, ec);
    return std::nullopt;
}

void RasterCache::Store(const std::filesystem::path& file, float scale, const RgbaImage& image) {
    const auto entry = EntryFor(file, scale);
    if (!entry) return;
    const std::optional<std::string> bytes = RasterEntry::Encode(image);
    if (!bytes) return;
    std::error_code ec;
    std::filesystem::create_directories(entry->parent_path(), ec);
    // Written beside the entry and renamed over it, so a reader never sees half an entry.
    auto temporary = *entry;
    temporary += fmt::format(".{}.tmp", ::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    std::filesystem::rename(temporary, *entry, ec);
    if (ec) std::filesystem::remove(temporary, ec);
}

}  // namespace engine
