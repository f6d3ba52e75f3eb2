#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A file that cannot be used is kept beside itself, byte for byte, under a name that says when
// ("prefs.json.broken-20250101T120000", with "-2", "-3" ... when that name is taken), so a
// player's data is never thrown away and the next start begins afresh.
class AsideFile {
public:
    static std::filesystem::path NameFor(const std::filesystem::path& file);
    // Renames `file` aside; the new name, or an empty path with the reason in `error`.
    static std::filesystem::path Keep(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
