#pragma once

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// The file part of the log, made so that it never threatens the save next to it: it rotates
// through a few files of bounded size (kFileBytes each, kFiles in all), and it stops writing
// while the disk it is on has less than kReserveBytes free, so that the log is never what
// fills a small disk. Lines dropped meanwhile are counted and the count is written once there
// is room again. Not locked: the log locks around it.
class LogFileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    static constexpr std::size_t kFileBytes = 1u << 20;
    static constexpr std::size_t kFiles = 3;  // tezmo.log and two older ones
    static constexpr std::uintmax_t kReserveBytes = 512u << 10;

    // Throws spdlog::spdlog_ex when the file cannot be opened.
    explicit LogFileSink(const std::filesystem::path& file);

    std::uintmax_t DroppedLines() const { return _dropped; }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override;
    void set_pattern_(const std::string& pattern) override;
    void set_formatter_(std::unique_ptr<spdlog::formatter> formatter) override;

private:
    bool RoomLeft();

    std::filesystem::path _directory;
    std::unique_ptr<spdlog::sinks::rotating_file_sink_st> _file;
    std::size_t _sinceCheck = 0;
    bool _room = true;
    std::uintmax_t _dropped = 0;
};

}  // namespace engine
