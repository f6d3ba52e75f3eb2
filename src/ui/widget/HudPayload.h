#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "game/GameEnums.h"
#include "game/role/HitInfo.h"
#include "third/MessageData.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// Reads the items of the battle messages the HUD answers, by position. Scene objects come
// as a raw pointer or a Ref, lists as vectors of either, damage previews as a map (ordered
// or hashed) or a vector of pairs. A missing item or one of another type reads as nothing.
class HudPayload {
public:
    HudPayload() = delete;

    using Damages = std::vector<std::pair<engine::GameObject*, int>>;

    static std::optional<int> Int(const MessageData& data, size_t index);
    static std::optional<bool> Bool(const MessageData& data, size_t index);
    // A float, a double or an int.
    static std::optional<float> Float(const MessageData& data, size_t index);
    // An Attribute or its int value.
    static std::optional<Attribute> Attr(const MessageData& data, size_t index);
    static engine::GameObject* Object(const MessageData& data, size_t index);
    // Null entries are kept, so positions match the sender's list.
    static std::vector<engine::GameObject*> Objects(const MessageData& data, size_t index);
    static std::optional<Damages> DamageMap(const MessageData& data, size_t index);
    static const HitInfo* Hit(const MessageData& data, size_t index);
};

}  // namespace Tezmo
