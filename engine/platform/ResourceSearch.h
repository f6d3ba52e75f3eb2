#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the read-only game data was found, and why that place was taken.
struct ResourceLocation {
    std::filesystem::path root;
    std::string origin;  // "TEZMO_RESOURCES", "beside the program" or "install data directory"
};

// Finds the resources/ folder without looking at the current directory: the TEZMO_RESOURCES
// override first (for development), then beside the program (a build tree keeps a
// "resources" link next to its programs, an installed prefix has share/tezmo next to bin/ or
// games/), then the data directory the build was configured to install to.
class ResourceSearch {
public:
    // The search for this process: its environment and the file it runs from.
    static ResourceLocation ForThisProcess();
    // The same search with every input given. An empty `override` is no override.
    static ResourceLocation Find(const std::string& override,
                                 const std::optional<std::filesystem::path>& programDirectory,
                                 const std::filesystem::path& installDirectory);

    // Why `root` cannot be the game's resources, or empty when it can.
    static std::string Problem(const std::filesystem::path& root);
};

}  // namespace engine
