#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/GameEnums.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class GamePool;
class Piece;

// The board's brick pools, one per colour, each filled on demand from "piece/<Colour>".
class ElementSystem {
public:
    ElementSystem();
    ~ElementSystem();
    ElementSystem(const ElementSystem&) = delete;
    ElementSystem& operator=(const ElementSystem&) = delete;

    // A brick of that colour, out of its pool and active; null (logged) when the colour has no
    // pool or its template is missing.
    Piece* GetPiece(ColorType colorType);
    // Puts `obj` back into the pool of its brick's colour.
    void ReturnObject(engine::GameObject* obj);
    // Destroys the idle bricks of every pool and forgets the pools.
    void Release();

    // The pool of a colour, or null (for tests and tools).
    const GamePool* Pool(ColorType colorType) const;
    // The brick template of a colour: "piece/" + its name.
    static std::string TemplateOf(ColorType colorType);

private:
    std::map<ColorType, std::unique_ptr<GamePool>> _piecesPool;
};

}  // namespace Tezmo
