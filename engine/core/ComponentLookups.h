#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

// GetComponent's answers on one node, by the type asked for (null answers included). A small
// open-addressed table: asking again costs a hash and a compare or two, and writes nothing.
// The node drops it whenever it gains or loses a component.
class ComponentLookups {
public:
    // The answer remembered for `type`, or null when the question is new.
    const void* const* Find(const std::type_info* type) const {
        if (_slots.empty()) return nullptr;
        const size_t mask = _slots.size() - 1;
        for (size_t at = home(type, mask);; at = (at + 1) & mask) {
            const Slot& slot = _slots[at];
            if (slot.type == type) return &slot.answer;
            if (!slot.type) return nullptr;
        }
    }
    // Remembers the answer for a type that Find did not know.
    void Remember(const std::type_info* type, const void* answer);
    void Clear() {
        _slots.clear();
        _used = 0;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        const void* answer = nullptr;
    };

    static constexpr size_t kFirstSize = 8;

    static size_t home(const std::type_info* type, size_t mask) {
        // The objects are aligned and close together; the multiply spreads the bits that
        // differ into the ones kept.
        const uint64_t bits = reinterpret_cast<uintptr_t>(type);
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 40) & mask;
    }
    void place(const Slot& entry);
    void grow();

    std::vector<Slot> _slots;  // empty, or a power of two at most half full
    size_t _used = 0;
};

}  // namespace engine
