#include "engine/replay/ReplayEncoder.h"

#include <bit>
#include <cstring>

namespace engine {

void ReplayEncoder::Varint(uint64_t value) {
    while (value >= 0x80) {
        _data.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    _data.push_back(static_cast<char>(value));
}

void ReplayEncoder::Float(float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        _data.push_back(static_cast<char>(bits >> shift));
}

void ReplayEncoder::Bytes(std::string_view bytes) {
    Varint(bytes.size());
    _data.append(bytes);
}

void ReplayEncoder::OptionalInt(bool present, int value) {
    Varint(present ? static_cast<uint64_t>(static_cast<uint32_t>(value)) + 1 : 0);
}

}  // namespace engine
