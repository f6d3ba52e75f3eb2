#pragma once

#include "engine/core/Component.h"

namespace Tezmo {

// The per-cell flags of a turn: part of the current link chain, or reserved by a monster
// that is walking onto it.
class OccupyTag : public engine::Component {
public:
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected) { _isSelected = selected; }
    bool IsOccupy() const { return _isOccupy; }
    void SetOccupy(bool occupy) { _isOccupy = occupy; }

private:
    bool _isSelected = false;
    bool _isOccupy = false;
};

}  // namespace Tezmo
