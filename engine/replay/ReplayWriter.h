#pragma once

#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/replay/ReplayEncoder.h"

namespace engine {

struct ReplayFrame;
struct ReplayHeader;

// Writes a replay as the session goes: the magic and format version as they stand, then one
// zlib stream of the header and the frames, flushed to the disk every second of wall time so
// that a session that dies leaves everything up to its last second. A write that fails is
// logged once and ends the recording; the game never stops for it.
class ReplayWriter {
public:
    static constexpr std::string_view kMagic = "TEZMOREP";
    enum Record : uint64_t { kFrameRecord = 1, kEndRecord = 2 };

    ReplayWriter() = default;
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    bool Open(const std::filesystem::path& file, const ReplayHeader& header);
    void Append(const ReplayFrame& frame);
    // Writes the closing mark and the end of the stream.
    void Close();
    bool IsOpen() const { return _file != nullptr; }
    // Whether the file could not be made or a write to it failed: the recording is not whole.
    bool Lost() const { return _lost; }
    long frames() const { return _frames; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void deflateOut(int flush);
    void fail(const char* what);

    std::unique_ptr<std::FILE, FileCloser> _file;
    std::filesystem::path _path;
    z_stream _stream{};
    bool _streamOpen = false;
    bool _lost = false;
    ReplayEncoder _buffer;
    long _frames = 0;
    std::chrono::steady_clock::time_point _lastFlush;
};

}  // namespace engine
