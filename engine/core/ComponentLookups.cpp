/*
 * Fills a linearly probed hash table that doubles as it grows.
 */
#include "engine/core/ComponentLookups.h"

#include <algorithm>
#include <utility>

namespace engine {

void ComponentLookups::Remember(const std::type_info* type, const void* answer) {
    // With 8 slots a fourth entry fits (4 * 2 = 8) and a fifth doubles the table first. The free
    // slots end every probe.
    if ((_used + 1) * 2 > _slots.size()) grow();
    place({type, answer});
    ++_used;
}

void ComponentLookups::place(const Slot& entry) {
    const size_t mask = _slots.size() - 1;
    size_t at = home(entry.type, mask);
    while (_slots[at].type)
        at = (at + 1) & mask;
    _slots[at] = entry;
}

void ComponentLookups::grow() {
    const std::vector<Slot> old = std::move(_slots);
    _slots.assign(std::max(kFirstSize, old.size() * 2), Slot{});
    for (const Slot& entry : old) {
        if (entry.type) place(entry);
    }
}

}  // namespace engine
