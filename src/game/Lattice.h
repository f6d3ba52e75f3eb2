#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// One board cell: a stack of the scene objects standing on it, normally one brick or one
// actor (briefly a monster with the hero on top while he walks through it). The stack only
// refers to the objects; their owners keep them.
class Lattice : public engine::Component {
public:
    void Init(int row, int col);
    int Row() const { return _row; }
    int Col() const { return _col; }

    // Pushes `node` unless the stack already holds it.
    void Push(engine::GameObject* node);
    // The top, or null when the stack is empty (or its top has been destroyed).
    engine::GameObject* Peek() const;
    // Removes the top and returns it, or null when the stack is empty.
    engine::GameObject* Pop();
    bool IsEmpty() const { return _items.empty(); }
    size_t Count() const { return _items.size(); }
    bool Contains(const engine::GameObject* node) const;
    // Forgets everything on the cell.
    void Release() { _items.clear(); }

private:
    int _row = 0;
    int _col = 0;
    std::vector<engine::Ref<engine::GameObject>> _items;
};

}  // namespace Tezmo
