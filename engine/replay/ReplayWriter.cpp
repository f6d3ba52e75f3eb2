#include "engine/replay/ReplayWriter.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/replay/ReplayFrame.h"
#include "engine/replay/ReplayHeader.h"

namespace engine {

namespace {
constexpr auto kFlushEvery = std::chrono::seconds(1);
}

ReplayWriter::~ReplayWriter() {
    Close();
}

bool ReplayWriter::Open(const std::filesystem::path& file, const ReplayHeader& header) {
    Close();
    _path = file;
    _lost = false;
    _file.reset(std::fopen(file.c_str(), "wb"));
    if (!_file) {
        Log::Warning("replay: cannot write {} ({}); this session is not recorded", file.string(),
                     std::strerror(errno));
        _lost = true;
        return false;
    }
    if (deflateInit(&_stream, Z_BEST_COMPRESSION) != Z_OK) {
        fail("the compressor did not start");
        return false;
    }
    _streamOpen = true;
    ReplayEncoder prefix;
    prefix.Varint(ReplayHeader::kFormatVersion);
    std::fwrite(kMagic.data(), 1, kMagic.size(), _file.get());
    std::fwrite(prefix.data().data(), 1, prefix.data().size(), _file.get());
    _buffer.Clear();
    header.Encode(_buffer);
    _frames = 0;
    deflateOut(Z_SYNC_FLUSH);
    if (_file) std::fflush(_file.get());
    _lastFlush = std::chrono::steady_clock::now();
    return IsOpen();
}

void ReplayWriter::Append(const ReplayFrame& frame) {
    if (!_file) return;
    _buffer.Varint(kFrameRecord);
    frame.Encode(_buffer);
    ++_frames;
    const auto now = std::chrono::steady_clock::now();
    if (now - _lastFlush < kFlushEvery) {
        deflateOut(Z_NO_FLUSH);
        return;
    }
    _lastFlush = now;
    deflateOut(Z_SYNC_FLUSH);
    if (_file && std::fflush(_file.get()) != 0) fail("the disk refused the recording");
}

void ReplayWriter::Close() {
    if (_file) {
        _buffer.Varint(kEndRecord);
        _buffer.Varint(static_cast<uint64_t>(_frames));
        deflateOut(Z_FINISH);
    }
    if (_file && std::fflush(_file.get()) != 0) fail("the disk refused the recording");
    _file.reset();
    if (_streamOpen) deflateEnd(&_stream);
    _streamOpen = false;
}

void ReplayWriter::deflateOut(int flush) {
    std::array<unsigned char, 16384> chunk{};
    _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(_buffer.data().data()));
    _stream.avail_in = static_cast<uInt>(_buffer.data().size());
    do {
        _stream.next_out = chunk.data();
        _stream.avail_out = static_cast<uInt>(chunk.size());
        if (deflate(&_stream, flush) == Z_STREAM_ERROR) return fail("the compressor failed");
        const size_t produced = chunk.size() - _stream.avail_out;
        if (std::fwrite(chunk.data(), 1, produced, _file.get()) != produced)
            return fail("the disk refused the recording");
    } while (_stream.avail_out == 0);
    _buffer.Clear();
}

void ReplayWriter::fail(const char* what) {
    Log::Warning("replay: {} ({}); the recording stops here", what, _path.string());
    _lost = true;
    _file.reset();
    _buffer.Clear();
}

}  // namespace engine
