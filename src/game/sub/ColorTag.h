#pragma once

#include "engine/core/Component.h"
#include "game/GameEnums.h"

namespace Tezmo {

// The colour of a coloured brick, fixed on its template.
class ColorTag : public engine::Component {
public:
    ColorType GetColorType() const { return _colorType; }

private:
    friend void RegisterBoardComponents();

    ColorType _colorType = ColorType::None;
};

}  // namespace Tezmo
