#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The data directory's folder of recent sessions: each session records into a new file
// there, and only the newest `kKept` are kept.
class ReplayArchive {
public:
    static constexpr int kKept = 20;
    static constexpr const char* kExtension = ".tzreplay";
    // Only files of this name are the archive's: a replay the player keeps there stays.
    static constexpr std::string_view kPrefix = "session-";

    static std::filesystem::path Folder(const std::filesystem::path& dataDirectory);
    // A new file for this session (the folder made, the oldest files beyond the newest
    // kKept - 1 sessions removed); empty when the folder cannot be made.
    static std::filesystem::path NewSessionFile(const std::filesystem::path& dataDirectory);
    static void Prune(const std::filesystem::path& folder, int keep);
};

}  // namespace engine
