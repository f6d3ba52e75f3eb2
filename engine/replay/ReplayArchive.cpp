#include "engine/replay/ReplayArchive.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

fs::path ReplayArchive::Folder(const fs::path& dataDirectory) {
    return dataDirectory / "replays";
}

fs::path ReplayArchive::NewSessionFile(const fs::path& dataDirectory) {
    const fs::path folder = Folder(dataDirectory);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Warning("replay: cannot make {} ({}); this session is not recorded", folder.string(),
                     ec.message());
        return {};
    }
    Prune(folder, kKept - 1);
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    // Two sessions may start in one second with one process id (a container's first process).
    const std::string name = std::string(kPrefix) + stamp + "-" + std::to_string(::getpid());
    fs::path file = folder / (name + kExtension);
    for (int again = 2; fs::exists(file, ec); ++again)
        file = folder / (name + "-" + std::to_string(again) + kExtension);
    return file;
}

void ReplayArchive::Prune(const fs::path& folder, int keep) {
    std::error_code ec;
    std::vector<fs::directory_entry> sessions;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == kExtension &&
            entry.path().filename().string().starts_with(kPrefix))
            sessions.push_back(entry);
    }
    if (static_cast<int>(sessions.size()) <= keep) return;
    // The names begin with the time the session started, so they sort oldest first.
    std::sort(sessions.begin(), sessions.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    const size_t excess = sessions.size() - static_cast<size_t>(std::max(keep, 0));
    for (size_t i = 0; i < excess; ++i)
        fs::remove(sessions[i].path(), ec);
}

}  // namespace engine
