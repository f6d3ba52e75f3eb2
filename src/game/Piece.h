#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "game/Element.h"
#include "game/GameEnums.h"
#include "game/role/IHit.h"

namespace Tezmo {

class GamePool;

// A coloured brick on the board. It comes from the pool of its colour and goes back to it
// when it breaks.
class Piece : public Element, public IHit {
public:
    // The pool this brick was taken from.
    void Init(GamePool* pool);
    void SetColor(ColorType colorType) { _colorType = colorType; }
    ColorType GetColorType() const { return _colorType; }

    // The entrance: a small pop that overshoots and settles. Only scale's x and y are used.
    void Appear(engine::Vector3 scale);
    // A blow breaks the brick, whatever its strength: it leaves its cell, bursts and goes back
    // to its pool.
    void Hit(const DamageInfo& info) override;
    void PlayEffect();
    void PlayAudio();

private:
    friend void RegisterBoardComponents();

    void return_to_pool();

    GamePool* _pool = nullptr;
    std::weak_ptr<const void> _poolAlive;
    ColorType _colorType = ColorType::None;
};

}  // namespace Tezmo
