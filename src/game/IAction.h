#pragma once

#include "game/GameEnums.h"

namespace Tezmo {

// A member of one turn phase. The referee calls Excute() on every member of the current
// phase; each phase ends when its member sends "LOCAL_END_ACTION".
class IAction {
public:
    virtual ~IAction() = default;

    virtual ActionSequence Sequence() const = 0;
    virtual void Excute() = 0;
};

}  // namespace Tezmo
