#pragma once

#include <filesystem>

namespace engine {

// The data directory's folder of recent sessions: each session records into a new file
// there, and only the newest `kKept` are kept.
class ReplayArchive {
public:
    static constexpr int kKept = 20;
    static constexpr const char* kExtension = ".tzreplay";

    static std::filesystem::path Folder(const std::filesystem::path& dataDirectory);
    // A new file for this session (the folder made, the oldest files beyond the newest
    // kKept - 1 removed); empty when the folder cannot be made.
    static std::filesystem::path NewSessionFile(const std::filesystem::path& dataDirectory);
    static void Prune(const std::filesystem::path& folder, int keep);
};

}  // namespace engine
