#pragma once

#include "engine/core/Component.h"

namespace Tezmo {

// The rule flags of a brick or an actor, fixed on its template.
class TagSub : public engine::Component {
public:
    bool IsDropable() const { return _dropable; }
    // May be taken into a link chain.
    bool IsOperator() const { return _operator; }
    // A monster may be placed on, or move onto, a cell whose top is this thing.
    bool IsWalkAble() const { return _isWalkable; }

private:
    friend void RegisterBoardComponents();

    bool _dropable = false;
    bool _operator = false;
    bool _isWalkable = false;
};

}  // namespace Tezmo
