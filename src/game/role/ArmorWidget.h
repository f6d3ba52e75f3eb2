#pragma once

#include "engine/core/Component.h"

namespace Tezmo {

// A temporary armour bonus of an actor: it lasts until its holder has taken `Times` hits.
// Used up, it reports the loss to the battle screen and removes itself.
class ArmorWidget : public engine::Component {
public:
    int Armor = 0;

    int Times() const { return _times; }
    void SetTimes(int times);

private:
    int _times = 0;
};

}  // namespace Tezmo
