#include "engine/platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/platform/LogFileSink.h"

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::vector<LogRecord>* capture = nullptr;
    std::string faultNote;

    // Runs once, at the first use of State(). The console starts at info, so debug messages reach
    // stderr only after SetConsoleLevel lowers it.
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

// Debug lines are many (a bot run writes a few hundred kilobytes of them); the file gets them
// only when asked.
bool DebugLinesAsked() {
    const char* asked = std::getenv(Log::kDebugVariable);
    return asked && *asked && std::string_view(asked) != "0";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = SharedLog();
    std::lock_guard lock(s.mutex);
    std::string noted;
    if (level == LogLevel::Error && !s.faultNote.empty()) {
        noted = std::string(message) + s.faultNote;
        message = noted;
    }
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
            "tezmo-file", std::make_shared<LogFileSink>(directory / kFileName));
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] [%t] %v");
        s.file->set_level(DebugLinesAsked() ? spdlog::level::debug : spdlog::level::info);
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

void Log::SetFaultNote(std::string note) {
    LogState& s = SharedLog();
    std::lock_guard lock(s.mutex);
    s.faultNote = std::move(note);
}

void Log::SilenceConsole() {
    LogState& s = SharedLog();
    std::lock_guard lock(s.mutex);
    s.console->set_level(spdlog::level::off);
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
    // Searches a copy, so the lock is not held during the search.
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
