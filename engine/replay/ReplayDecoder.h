#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads what ReplayEncoder wrote from bytes that may be cut short or damaged: every read
// past the end or of a value out of bounds fails, and once failed the decoder stays so.
class ReplayDecoder {
public:
    // Views `data`, which must outlive the decoder.
    explicit ReplayDecoder(std::string_view data) : _data(data) {}

    uint64_t Varint();
    // A varint that must not exceed `most`.
    uint64_t Bounded(uint64_t most);
    float Float();
    // A string of at most `most` bytes.
    std::string Bytes(size_t most);
    std::optional<int> OptionalInt();

    bool failed() const { return _failed; }
    bool AtEnd() const { return _position >= _data.size(); }
    size_t position() const { return _position; }

private:
    uint64_t fail();

    std::string_view _data;
    size_t _position = 0;
    bool _failed = false;
};

}  // namespace engine
