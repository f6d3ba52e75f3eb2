#include "data/RunSnapshotFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "data/RunSnapshotCodec.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/AsideFile.h"
#include "engine/prefs/DurableFile.h"

namespace Tezmo {

namespace {

constexpr const char* kFileName = "run.json";

// The file's bytes when it is a regular file of a sane size; otherwise nothing, with the reason
// (empty when there is no file at all).
std::optional<std::string> read_regular(const std::filesystem::path& file, std::string& problem) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file, ec);
    if (ec || !std::filesystem::exists(status)) return std::nullopt;
    if (!std::filesystem::is_regular_file(status)) {
        problem = "not a regular file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > RunSnapshotFile::MaxBytes) {
        problem = ec ? ec.message() : "larger than " + std::to_string(RunSnapshotFile::MaxBytes);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::filesystem::path RunSnapshotFile::Path() {
    return engine::Paths::DataDirectory() / kFileName;
}

bool RunSnapshotFile::Write(const RunSnapshot& snapshot) {
    std::error_code ec;
    std::filesystem::create_directories(Path().parent_path(), ec);
    std::string error;
    if (engine::DurableFile::Replace(Path(), RunSnapshotCodec::Write(snapshot), error)) return true;
    engine::Log::Error("run: the snapshot of wave {} could not be saved: {}", snapshot.wave, error);
    return false;
}

std::optional<RunSnapshot> RunSnapshotFile::Read() {
    std::string problem;
    const std::optional<std::string> bytes = read_regular(Path(), problem);
    if (!bytes) {
        if (!problem.empty()) KeepAside(problem);
        return std::nullopt;
    }
    RunSnapshotCodec::Result read = RunSnapshotCodec::Read(*bytes);
    if (!read.snapshot) {
        KeepAside(read.error);
        return std::nullopt;
    }
    return std::move(read.snapshot);
}

void RunSnapshotFile::KeepAside(const std::string& reason) {
    std::string error;
    const std::filesystem::path aside = engine::AsideFile::Keep(Path(), error);
    if (aside.empty()) {
        engine::Log::Error("run: {} cannot be played on ({}) and cannot be kept aside: {}",
                           Path().string(), reason, error);
        Remove();
        return;
    }
    engine::Log::Warning("run: {} cannot be played on ({}); kept aside as {}", Path().string(),
                         reason, aside.filename().string());
}

void RunSnapshotFile::Remove() {
    std::error_code ec;
    std::filesystem::remove(Path(), ec);
    if (ec) engine::Log::Error("run: {} could not be removed: {}", Path().string(), ec.message());
}

bool RunSnapshotFile::Exists() {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(Path(), ec));
}

}  // namespace Tezmo
