#pragma once

#include "engine/core/Component.h"

namespace Tezmo {

class TagSub;

// Base of the things the board itself puts on its cells (bricks).
class Element : public engine::Component {
public:
    // The rule flags on the same object, or null when the template has none.
    TagSub* GetTagSub() const;
};

}  // namespace Tezmo
