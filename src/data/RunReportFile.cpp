#include "data/RunReportFile.h"

#include <fstream>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace Tezmo {

namespace {

std::filesystem::path older_of(const std::filesystem::path& file) {
    std::filesystem::path older = file;
    return older.replace_extension(".1" + file.extension().string());
}

// Moves a full file aside before the next line, so the pair never grows past two bounds.
void rotate_if_full(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size < RunReportFile::MaxBytes) return;
    std::filesystem::rename(file, older_of(file), ec);
    if (ec) engine::Log::Warning("run report: cannot rotate {}: {}", file.string(), ec.message());
}

}  // namespace

std::filesystem::path RunReportFile::Path() {
    return engine::Paths::DataDirectory() / "runs.jsonl";
}

std::filesystem::path RunReportFile::OlderPath() {
    return older_of(Path());
}

bool RunReportFile::Append(const RunReport& report) {
    return AppendTo(Path(), report);
}

bool RunReportFile::AppendTo(const std::filesystem::path& file, const RunReport& report) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    rotate_if_full(file);
    std::uintmax_t before = std::filesystem::file_size(file, ec);
    const bool sized = !ec || ec == std::errc::no_such_file_or_directory;
    if (ec) before = 0;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << report.ToJson() << '\n';
    out.flush();
    if (out) return true;
    out.close();
    // A full disk takes part of a line: cut it off, or the next line would be glued to it and
    // both be lost to a reader.
    if (sized) std::filesystem::resize_file(file, before, ec);
    engine::Log::Warning("run report: cannot append to {}", file.string());
    return false;
}

}  // namespace Tezmo
