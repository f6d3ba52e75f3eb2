#include "engine/platform/LogFileSink.h"

#include <fmt/format.h>

#include <system_error>

namespace engine {

namespace {

// How many bytes go to the file between two looks at the free space.
constexpr std::size_t kCheckEvery = 16u << 10;

}  // namespace

LogFileSink::LogFileSink(const std::filesystem::path& file)
    : _directory(file.parent_path()),
      _file(std::make_unique<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes,
                                                                   kFiles - 1)) {
    _room = RoomLeft();
}

void LogFileSink::sink_it_(const spdlog::details::log_msg& message) {
    _sinceCheck += message.payload.size();
    if (!_room || _sinceCheck >= kCheckEvery) {
        _sinceCheck = 0;
        _room = RoomLeft();
    }
    if (!_room) {
        ++_dropped;
        return;
    }
    if (_dropped > 0) {
        const std::string note =
            fmt::format("log: {} lines were not written while the disk was nearly full", _dropped);
        _dropped = 0;
        spdlog::details::log_msg noted(message.logger_name, spdlog::level::warn, note);
        _file->log(noted);
    }
    _file->log(message);
}

void LogFileSink::set_pattern_(const std::string& pattern) {
    _file->set_pattern(pattern);
}

void LogFileSink::set_formatter_(std::unique_ptr<spdlog::formatter> formatter) {
    _file->set_formatter(std::move(formatter));
}

void LogFileSink::flush_() {
    _file->flush();
}

bool LogFileSink::RoomLeft() {
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(_directory, ec);
    // A file system that cannot tell is trusted: the files stay bounded anyway.
    if (ec) return true;
    return space.available >= kReserveBytes;
}

}  // namespace engine
