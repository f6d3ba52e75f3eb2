#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Appends the replay's small binary layout to a buffer: unsigned varints (7 bits a byte,
// low first), floats as their four bytes, and strings as a varint length and the bytes.
class ReplayEncoder {
public:
    void Varint(uint64_t value);
    void Float(float value);
    void Bytes(std::string_view bytes);
    // Nothing is written as 0, a value as value + 1.
    void OptionalInt(bool present, int value);

    const std::string& data() const { return _data; }
    void Clear() { _data.clear(); }

private:
    std::string _data;
};

}  // namespace engine
