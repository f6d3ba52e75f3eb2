#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the read-only resources and the player's data live.
class Paths {
public:
    // The resources/ folder: found by ResourceSearch unless the host sets another one.
    static const std::filesystem::path& ResourceRoot();
    static void SetResourceRoot(std::filesystem::path root);
    // How the resource root was chosen, for the log.
    static const std::string& ResourceOrigin();

    // The writable data directory: $XDG_DATA_HOME/tezmo (or ~/.local/share/tezmo)
    // unless the host sets another one.
    static const std::filesystem::path& DataDirectory();
    static void SetDataDirectory(std::filesystem::path dir);

    // Where a run may keep what only saves time in the next one (nothing is lost when it is
    // deleted): $XDG_CACHE_HOME/tezmo (or ~/.cache/tezmo).
    static std::filesystem::path CacheDirectory();

    // The file under the resource root for `relative`, or nothing when it does not exist.
    static std::optional<std::filesystem::path> FindResource(std::string_view relative);
    // Reads a whole file as bytes; nothing when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
};

}  // namespace engine
