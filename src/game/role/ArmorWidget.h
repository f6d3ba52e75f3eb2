#pragma once

#include "engine/core/Component.h"

namespace Tezmo {

// A temporary armour bonus of an actor: it lasts until its holder has taken `Times` hits.
// Used up, it reports the loss to the battle screen and removes itself.
class ArmorWidget : public engine::Component {
public:
    int Armor = 0;

    int Times() const { return _times; }
    // At 0 or below: "LOCAL_ATTR_UPDATE" [Armor, -Armor, false], Armor 0, and the widget leaves.
    void SetTimes(int times);

private:
    int _times = 0;
    bool _spent = false;
};

}  // namespace Tezmo
