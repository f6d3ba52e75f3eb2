#pragma once

#include <filesystem>
#include <string>

namespace host {

// A checksum of the tables that decide play (every table but the texts), so a replay made
// with other tables is refused instead of playing a different game.
class TablesDigest {
public:
    // 16 hex digits over the tables in `folder`, by name; empty when the folder is unreadable.
    static std::string Of(const std::filesystem::path& folder);
};

}  // namespace host
