#include "engine/platform/Paths.h"

#include "engine/platform/ResourceSearch.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// An XDG base directory, or nothing when it is unset, empty or relative: a relative one would
// move with the current folder, and the save with it (the XDG rules say to ignore it).
std::optional<std::filesystem::path> XdgDirectory(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path dir(value);
    if (dir.is_relative()) return std::nullopt;
    return dir;
}

std::filesystem::path DefaultDataDirectory() {
    if (const auto xdg = XdgDirectory("XDG_DATA_HOME")) return *xdg / "tezmo";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "tezmo";
    }
    return std::filesystem::temp_directory_path() / "tezmo";
}

std::filesystem::path DefaultCacheDirectory() {
    if (const auto xdg = XdgDirectory("XDG_CACHE_HOME")) return *xdg / "tezmo";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".cache" / "tezmo";
    }
    return std::filesystem::temp_directory_path() / "tezmo-cache";
}

ResourceLocation& ResourceSlot() {
    static ResourceLocation location = ResourceSearch::ForThisProcess();
    return location;
}

std::filesystem::path& DataDirectorySlot() {
    // The environment is read once, at first use; later changes to it do not move the data
    // directory.
    static std::filesystem::path dir = DefaultDataDirectory();
    return dir;
}

}  // namespace

const std::filesystem::path& Paths::ResourceRoot() {
    return ResourceSlot().root;
}
void Paths::SetResourceRoot(std::filesystem::path root) {
    ResourceSlot() = {std::move(root), "set by the host"};
}
const std::string& Paths::ResourceOrigin() {
    return ResourceSlot().origin;
}
const std::filesystem::path& Paths::DataDirectory() {
    return DataDirectorySlot();
}
void Paths::SetDataDirectory(std::filesystem::path dir) {
    DataDirectorySlot() = std::move(dir);
}

std::filesystem::path Paths::CacheDirectory() {
    // Read each time: the environment decides, and tests point it elsewhere.
    return DefaultCacheDirectory();
}

std::optional<std::filesystem::path> Paths::FindResource(std::string_view relative) {
    std::filesystem::path file = ResourceRoot() / std::filesystem::path(relative);
    std::error_code ec;
    // With the error code, a failed lookup gives nothing instead of throwing. A directory is not
    // accepted either.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

std::optional<std::string> Paths::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    // An empty file gives an empty string, not nothing: copying no bytes marks only the output
    // stream as failed.
    return std::move(out).str();
}

}  // namespace engine
