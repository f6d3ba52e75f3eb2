/*
 * Unpacks message items held as std::any. Each reader goes through As, which joins the bounds
 * check to an exact type match, and readers that accept several types try them one after another.
 * Results are copied out, except that Hit points into the message itself.
 */
#include "ui/widget/HudPayload.h"

#include <any>
#include <map>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tezmo {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;

const std::any* At(const MessageData& data, size_t index) {
    return index < data.size() ? &data[index] : nullptr;
}

template <class T>
const T* As(const MessageData& data, size_t index) {
    const std::any* item = At(data, index);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. It does not
    // convert: an int item is not readable as a bool or a float.
    return item ? std::any_cast<T>(item) : nullptr;
}

// Pairs keep the map's iteration order, by pointer for std::map and unspecified for the hashed
// one.
template <class Map>
HudPayload::Damages FromMap(const Map& map) {
    HudPayload::Damages damages;
    damages.reserve(map.size());
    for (const auto& [monster, damage] : map)
        damages.emplace_back(monster, damage);
    return damages;
}

}  // namespace

std::optional<int> HudPayload::Int(const MessageData& data, size_t index) {
    if (const int* value = As<int>(data, index)) return *value;
    return std::nullopt;
}

std::optional<bool> HudPayload::Bool(const MessageData& data, size_t index) {
    if (const bool* value = As<bool>(data, index)) return *value;
    return std::nullopt;
}

std::optional<float> HudPayload::Float(const MessageData& data, size_t index) {
    if (const float* value = As<float>(data, index)) return *value;
    // As matches exact types only, so each accepted number type needs its own attempt.
    if (const double* value = As<double>(data, index)) return static_cast<float>(*value);
    if (const int* value = As<int>(data, index)) return static_cast<float>(*value);
    return std::nullopt;
}

std::optional<Attribute> HudPayload::Attr(const MessageData& data, size_t index) {
    if (const Attribute* value = As<Attribute>(data, index)) return *value;
    if (const int* value = As<int>(data, index)) return static_cast<Attribute>(*value);
    return std::nullopt;
}

// Null means a missing item, another type, or a reference that holds no object.
engine::GameObject* HudPayload::Object(const MessageData& data, size_t index) {
    if (engine::GameObject* const* object = As<engine::GameObject*>(data, index)) return *object;
    if (const ObjectRef* object = As<ObjectRef>(data, index)) return object->Get();
    return nullptr;
}

std::vector<engine::GameObject*> HudPayload::Objects(const MessageData& data, size_t index) {
    if (const auto* list = As<std::vector<engine::GameObject*>>(data, index)) return *list;
    std::vector<engine::GameObject*> objects;
    if (const auto* list = As<std::vector<ObjectRef>>(data, index)) {
        objects.reserve(list->size());
        for (const ObjectRef& object : *list)
            objects.push_back(object.Get());
    }
    return objects;
}

// An empty map gives an empty list, while nullopt says that no map was found.
std::optional<HudPayload::Damages> HudPayload::DamageMap(const MessageData& data, size_t index) {
    using Ordered = std::map<engine::GameObject*, int>;
    using Hashed = std::unordered_map<engine::GameObject*, int>;
    if (const auto* map = As<Ordered>(data, index)) return FromMap(*map);
    if (const auto* map = As<Hashed>(data, index)) return FromMap(*map);
    if (const auto* pairs = As<Damages>(data, index)) return *pairs;
    return std::nullopt;
}

// The result belongs to the message and is valid only as long as that item is.
const HitInfo* HudPayload::Hit(const MessageData& data, size_t index) {
    return As<HitInfo>(data, index);
}

}  // namespace Tezmo
