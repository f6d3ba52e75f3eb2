#include "SessionRecording.h"

#include <fstream>

#include "config/TableChecksum.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/replay/ReplayArchive.h"
#include "engine/replay/ReplaySession.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRunFile = "run.json";
// Where a replay keeps the recorded ad settings it plays with.
constexpr const char* kReplayAdsFile = "replay-ads-config.json";

std::optional<std::string> ReadIfThere(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return engine::Paths::ReadFile(file);
}

// Writes `bytes` as `file`, or removes the file when there are none; false when that failed.
bool PutBack(const fs::path& file, const std::optional<std::string>& bytes) {
    std::error_code ec;
    if (!bytes) {
        fs::remove(file, ec);
        return !ec;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    out.close();
    return static_cast<bool>(out);
}

std::string TablesChecksum() {
    return Tezmo::TableChecksum::OfPlayTables();
}

}  // namespace

engine::ReplayHeader SessionRecording::HeaderFor(const HostOptions& options,
                                                 const std::string& version,
                                                 const std::string& scene,
                                                 std::optional<int> battleSpeed) {
    const fs::path data = engine::Paths::DataDirectory();
    engine::ReplayHeader header;
    header.gameVersion = version;
    header.tablesChecksum = TablesChecksum();
    header.width = options.size ? options.size->width : kWidth;
    header.height = options.size ? options.size->height : kHeight;
    header.headless = options.headless;
    header.scene = scene;
    header.clearSave = options.clearSave;
    header.language = options.language;
    header.battleSpeed = battleSpeed;
    if (!options.adsConfig.empty()) header.adsConfig = ReadIfThere(options.adsConfig);
    header.prefsJson = ReadIfThere(data / engine::PrefsStore::kFileName);
    header.runJson = ReadIfThere(data / kRunFile);
    return header;
}

std::string SessionRecording::Start(const HostOptions& options,
                                    const engine::ReplayHeader& header) {
    const fs::path file =
        options.record.empty()
            ? engine::ReplayArchive::NewSessionFile(engine::Paths::DataDirectory())
            : fs::path(options.record);
    if (file.empty()) return {};
    if (engine::ReplaySession::Instance().StartRecording(file, header) || options.record.empty())
        return {};
    return "--record: cannot write " + options.record + " (see the log)";
}

std::string SessionRecording::Mismatch(const engine::ReplayHeader& header,
                                       const std::string& version) {
    if (header.gameVersion != version) {
        return "it was recorded by Tezmo " + header.gameVersion + ", this is Tezmo " + version;
    }
    const std::string tables = TablesChecksum();
    if (header.tablesChecksum != tables) {
        return "it was recorded with other tables (checksum " + header.tablesChecksum +
               ", these are " + tables + ")";
    }
    return {};
}

std::string SessionRecording::Restore(const engine::ReplayHeader& header, HostOptions& options) {
    const fs::path data = engine::Paths::DataDirectory();
    std::error_code ec;
    fs::create_directories(data, ec);
    if (!PutBack(data / engine::PrefsStore::kFileName, header.prefsJson) ||
        !PutBack(data / kRunFile, header.runJson)) {
        return "cannot put the recorded save into " + data.string();
    }
    options.seed = header.seed;
    options.size = FrameSize{.width = header.width, .height = header.height};
    options.scene = header.scene;
    options.clearSave = header.clearSave;
    options.language = header.language;
    options.adsConfig.clear();
    if (header.adsConfig) {
        const fs::path ads = data / kReplayAdsFile;
        if (!PutBack(ads, header.adsConfig)) return "cannot write " + ads.string();
        options.adsConfig = ads.string();
    }
    return {};
}

}  // namespace host
