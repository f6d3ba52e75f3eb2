#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The process log: stderr (unless silenced) and, once a data directory is known, a file in it
// (bounded and rotating, see LogFileSink). Debug lines go to the file only when the environment
// variable TEZMO_LOG_DEBUG is set to anything but "0"; the game's own debug switch sits on top
// of this.
class Log {
public:
    static constexpr const char* kFileName = "tezmo.log";
    static constexpr const char* kDebugVariable = "TEZMO_LOG_DEBUG";

    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Adds a log file in `directory` (created if missing). Safe to call more than once.
    static void OpenFile(const std::filesystem::path& directory);
    // Messages below this level are not written to stderr.
    static void SetConsoleLevel(LogLevel level);
    // Nothing more goes to stderr: a game started from a menu logs to its file alone.
    static void SilenceConsole();
    // Added to every error line from now on (the session's replay file, so that a fault's
    // report is the log and that file); empty for none.
    static void SetFaultNote(std::string note);
};

struct LogRecord {
    LogLevel level;
    std::string message;
};

// Records every message written while it lives, for tests that check what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A copy: other threads may be logging while a test reads.
    std::vector<LogRecord> Records() const;
    bool Contains(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
