#include "engine/replay/ReplayReader.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <iterator>

#include "engine/replay/ReplayDecoder.h"
#include "engine/replay/ReplayWriter.h"

namespace engine {

namespace {
// Far beyond a day of play; a file that inflates further is no recording of this game.
constexpr size_t kMostInflated = 256u << 20;
constexpr uintmax_t kMostReplayBytes = 256u << 20;
}  // namespace

ReplayReader ReplayReader::FromFile(const std::filesystem::path& file) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    ReplayReader reader;
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        reader.stop(Status::NoReplay, "there is no such file");
        return reader;
    }
    if (size > kMostReplayBytes) {
        reader.stop(Status::NoReplay, "the file is far too large for a replay");
        return reader;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) {
        reader.stop(Status::NoReplay, "the file cannot be read");
        return reader;
    }
    return FromBytes(bytes);
}

ReplayReader ReplayReader::FromBytes(std::string_view bytes) {
    ReplayReader reader;
    const std::string_view magic = ReplayWriter::kMagic;
    if (bytes.substr(0, magic.size()) != magic) {
        reader.stop(Status::NoReplay, "this is no Tezmo replay");
        return reader;
    }
    ReplayDecoder prefix(bytes.substr(magic.size()));
    reader._formatVersion = prefix.Varint();
    if (prefix.failed()) {
        reader.stop(Status::NoReplay, "the replay ends before its format version");
        return reader;
    }
    if (reader._formatVersion != ReplayHeader::kFormatVersion) {
        reader.stop(Status::OtherFormat, "the replay's format version is " +
                                             std::to_string(reader._formatVersion) +
                                             ", this game reads version " +
                                             std::to_string(ReplayHeader::kFormatVersion));
        return reader;
    }
    std::string data;
    const bool ended = reader.inflateAll(bytes.substr(magic.size() + prefix.position()), data);
    reader.readRecords(data);
    if (!ended) reader.stop(Status::Damaged, "the replay's last bytes are missing");
    return reader;
}

bool ReplayReader::inflateAll(std::string_view compressed, std::string& out) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        stop(Status::Damaged, "the decompressor did not start");
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::array<unsigned char, 16384> chunk{};
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
        if (out.size() > kMostInflated) result = Z_MEM_ERROR;
        if (result == Z_BUF_ERROR && stream.avail_in == 0) break;
    }
    const size_t at = compressed.size() - stream.avail_in;
    inflateEnd(&stream);
    if (result == Z_STREAM_END) return true;
    if (result != Z_BUF_ERROR)
        stop(Status::Damaged, "the compressed data is damaged at byte " + std::to_string(at));
    return false;
}

void ReplayReader::readRecords(std::string_view data) {
    ReplayDecoder in(data);
    if (!_header.Decode(in)) {
        // Nothing of a file without its header can be played, whatever else went wrong first.
        const std::string cause = _problem.empty() ? std::string() : " (" + _problem + ")";
        _status = Status::NoReplay;
        _problem = "the replay ends or is damaged inside its header" + cause;
        return;
    }
    while (!in.AtEnd()) {
        const uint64_t record = in.Varint();
        if (record == ReplayWriter::kEndRecord) {
            const uint64_t count = in.Varint();
            if (!in.failed() && count == _frames.size()) return;
            return stop(Status::Damaged, "the closing mark does not match the " +
                                             std::to_string(_frames.size()) + " frames read");
        }
        ReplayFrame frame;
        if (record != ReplayWriter::kFrameRecord || !frame.Decode(in)) {
            return stop(Status::Damaged,
                        "frame " + std::to_string(_frames.size() + 1) + " is damaged or cut short");
        }
        _frames.push_back(std::move(frame));
    }
    stop(Status::Damaged, "the replay ends after frame " + std::to_string(_frames.size()) +
                              " without its closing mark (the session did not end normally)");
}

void ReplayReader::stop(Status status, std::string problem) {
    if (_status != Status::Complete) return;
    _status = status;
    _problem = std::move(problem);
}

}  // namespace engine
