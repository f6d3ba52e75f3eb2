#include "engine/platform/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::vector<LogRecord>* capture = nullptr;

    LogState() {
        console = spdlog::stderr_color_st("tezmo");
        console->set_pattern("%H:%M:%S.%e [%^%l%$] %v");
        console->set_level(spdlog::level::info);
    }
};

LogState& SharedLog() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = SharedLog();
    std::lock_guard lock(s.mutex);
    s.console->log(ToSpd(level), message);
    if (s.file) s.file->log(ToSpd(level), message);
    if (s.capture) s.capture->push_back({level, std::string(message)});
}

void Log::OpenFile(const std::filesystem::path& directory) {
    LogState& s = SharedLog();
    std::lock_guard lock(s.mutex);
    if (s.file) return;
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    try {
        s.file = std::make_shared<spdlog::logger>(
            "tezmo-file", std::make_shared<spdlog::sinks::basic_file_sink_st>(
                              (directory / "tezmo.log").string(), true));
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] [%t] %v");
        s.file->set_level(spdlog::level::debug);
        s.file->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& e) {
        s.console->warn("log: cannot open a log file in {}: {}", directory.string(), e.what());
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& s = SharedLog();
    std::lock_guard lock(s.mutex);
    s.console->set_level(ToSpd(level));
}

struct LogCapture::Impl {
    std::vector<LogRecord> records;
    std::vector<LogRecord>* previous = nullptr;
};

LogCapture::LogCapture() : _impl(std::make_unique<Impl>()) {
    LogState& s = SharedLog();
    std::lock_guard lock(s.mutex);
    _impl->previous = s.capture;
    s.capture = &_impl->records;
}

LogCapture::~LogCapture() {
    {
        LogState& s = SharedLog();
        std::lock_guard lock(s.mutex);
        s.capture = _impl->previous;
    }
}

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(SharedLog().mutex);
    return _impl->records;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    const auto records = Records();
    return std::any_of(records.begin(), records.end(), [&](const LogRecord& r) {
        return r.level == level && r.message.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view text) const {
    const auto records = Records();
    return std::any_of(records.begin(), records.end(), [&](const LogRecord& r) {
        return r.message.find(text) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    const auto records = Records();
    return std::count_if(records.begin(), records.end(),
                         [&](const LogRecord& r) { return r.level == level; });
}

void LogCapture::Clear() {
    std::lock_guard lock(SharedLog().mutex);
    _impl->records.clear();
}

}  // namespace engine
