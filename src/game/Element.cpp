/*
 * Finds the rule flags sitting on the element's own object.
 */
#include "game/Element.h"

#include "engine/core/GameObject.h"
#include "game/sub/TagSub.h"

namespace Tezmo {

TagSub* Element::GetTagSub() const {
    return GetComponent<TagSub>();
}

}  // namespace Tezmo
