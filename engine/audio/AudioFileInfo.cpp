/*
 * Works out the sample rate, channel count and duration of a WAV or Ogg Vorbis sound from a few
 * header fields, without decoding samples. FromFile loads the bytes and picks a parser by
 * extension; each parser can also be handed bytes directly. The little-endian readers do no bounds
 * checks, so the parsers test sizes before calling them, and input they cannot make sense of ends
 * in nullopt.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/platform/Paths.h"

namespace engine {

namespace {

// Needs at + 4 <= b.size(). Each byte goes through uint8_t first because char may be signed: 0x80
// would otherwise widen to 0xFFFFFF80 and spoil the higher bytes.
uint32_t Le32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t Le16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}

uint64_t Le64(std::string_view b, size_t at) {
    return static_cast<uint64_t>(Le32(b, at)) | static_cast<uint64_t>(Le32(b, at + 4)) << 32;
}

constexpr size_t kOggPageHeader = 27;

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::FromWav(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<AudioFileInfo> info;
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = Le32(b, at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            info = AudioFileInfo{static_cast<int>(Le32(b, body + 4)), Le16(b, body + 2), 0.0};
            byteRate = Le32(b, body + 8);
        } else if (id == "data") {
            // The byte rate comes from the fmt chunk, so a data chunk met before it yields
            // nothing. At 176400 bytes per second, 352800 bytes last 2 seconds.
            if (!info || byteRate == 0 || info->sampleRate <= 0) return std::nullopt;
            // A truncated file plays what it has.
            const size_t available = std::min<size_t>(size, b.size() - body);
            info->seconds = static_cast<double>(available) / byteRate;
            return info;
        }
        at = body + size + (size & 1u);  // chunks are padded to an even size
    }
    return std::nullopt;
}

std::optional<AudioFileInfo> AudioFileInfo::FromOgg(std::string_view b) {
    if (b.size() < kOggPageHeader || b.substr(0, 4) != "OggS") return std::nullopt;
    // The first page carries the Vorbis identification header right after its segment table.
    const size_t segments = static_cast<uint8_t>(b[26]);
    const size_t packet = kOggPageHeader + segments;
    // The 16 bytes cover the fields read below: channels at offset 11, sample rate at 12 to 15.
    if (packet + 16 > b.size() || b.substr(packet, 7) != std::string_view("\x01vorbis", 7))
        return std::nullopt;
    AudioFileInfo info;
    info.channels = static_cast<uint8_t>(b[packet + 11]);
    info.sampleRate = static_cast<int>(Le32(b, packet + 12));
    if (info.sampleRate <= 0) return std::nullopt;
    const size_t last = b.rfind("OggS");
    if (last == std::string_view::npos || last + kOggPageHeader > b.size()) return std::nullopt;
    // The granule position sits 6 bytes into the page and counts samples per channel: 96000 at
    // 48000 Hz gives 2 seconds.
    info.seconds = static_cast<double>(Le64(b, last + 6)) / info.sampleRate;
    return info;
}

std::optional<AudioFileInfo> AudioFileInfo::FromFile(const std::filesystem::path& file) {
    auto bytes = Paths::ReadFile(file);
    if (!bytes) return std::nullopt;
    const std::string ext = file.extension().string();
    if (ext == ".wav") return FromWav(*bytes);
    if (ext == ".ogg") return FromOgg(*bytes);
    return std::nullopt;
}

}  // namespace engine
