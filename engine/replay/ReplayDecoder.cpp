#include "engine/replay/ReplayDecoder.h"

#include <bit>
#include <limits>

namespace engine {

uint64_t ReplayDecoder::fail() {
    _failed = true;
    return 0;
}

uint64_t ReplayDecoder::Varint() {
    if (_failed) return 0;
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (_position >= _data.size()) return fail();
        const auto byte = static_cast<uint8_t>(_data[_position++]);
        value |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) return value;
    }
    return fail();
}

uint64_t ReplayDecoder::Bounded(uint64_t most) {
    const uint64_t value = Varint();
    return value > most ? fail() : value;
}

float ReplayDecoder::Float() {
    if (_failed || _data.size() - _position < 4) return static_cast<float>(fail());
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8)
        bits |= static_cast<uint32_t>(static_cast<uint8_t>(_data[_position++])) << shift;
    return std::bit_cast<float>(bits);
}

std::string ReplayDecoder::Bytes(size_t most) {
    const uint64_t size = Bounded(most);
    if (_failed || _data.size() - _position < size) {
        fail();
        return {};
    }
    std::string bytes(_data.substr(_position, size));
    _position += size;
    return bytes;
}

std::optional<int> ReplayDecoder::OptionalInt() {
    const uint64_t value = Bounded(static_cast<uint64_t>(std::numeric_limits<uint32_t>::max()) + 1);
    if (_failed || value == 0) return std::nullopt;
    return static_cast<int>(static_cast<uint32_t>(value - 1));
}

}  // namespace engine
