/*
 * Keeps a cell's objects in a vector whose back is the top, so pushing and popping work at its end
 * and leave the lower entries alone.
 */
#include "game/Lattice.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Tezmo {

void Lattice::Init(int row, int col) {
    _row = row;
    _col = col;
}

void Lattice::Push(engine::GameObject* node) {
    if (!node || Contains(node)) return;
    _items.emplace_back(node);
}

engine::GameObject* Lattice::Peek() const {
    return _items.empty() ? nullptr : _items.back().Get();
}

engine::GameObject* Lattice::Pop() {
    if (_items.empty()) return nullptr;
    // The entry is removed even if its object is destroyed; the caller then gets null.
    engine::GameObject* top = _items.back().Get();
    _items.pop_back();
    return top;
}

bool Lattice::Contains(const engine::GameObject* node) const {
    return std::any_of(_items.begin(), _items.end(),
                       [node](const auto& item) { return item.Get() == node; });
}

}  // namespace Tezmo
