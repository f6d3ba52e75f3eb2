#include "engine/ui/UiFields.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/UiColor.h"

namespace engine {

namespace {

// Null also when `fields` is not an object. The result points into `fields`, so it must not
// outlive that JSON value.
const nlohmann::json* Field(const nlohmann::json& fields, std::string_view name) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : &*it;
}

void Complain(std::string_view name, const nlohmann::json& value) {
    Log::Error("ui template field {}: unexpected value {}", name, value.dump());
}

// An enumerator by name from `names`, or by index.
template <class E, size_t N>
std::optional<E> ReadEnum(const nlohmann::json& fields, std::string_view name,
                          const std::array<std::pair<std::string_view, E>, N>& names,
                          int maxIndex) {
    const nlohmann::json* value = Field(fields, name);
    if (!value) return std::nullopt;
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        for (const auto& [n, e] : names) {
            if (n == text) return e;
        }
    } else if (value->is_number_integer()) {
        const auto index = value->get<int64_t>();
        if (index >= 0 && index <= maxIndex) return static_cast<E>(index);
    }
    Complain(name, *value);
    return std::nullopt;
}

}  // namespace

std::optional<Vector2> UiFields::ReadVector2(const nlohmann::json& fields, std::string_view name) {
    const nlohmann::json* value = Field(fields, name);
    if (!value) return std::nullopt;
    // Elements after the second are ignored: [3, 4, 5] reads as (3, 4).
    if (value->is_array() && value->size() >= 2 && (*value)[0].is_number() &&
        (*value)[1].is_number()) {
        return Vector2{(*value)[0].get<float>(), (*value)[1].get<float>()};
    }
    Complain(name, *value);
    return std::nullopt;
}

std::optional<Color> UiFields::ReadColor(const nlohmann::json& fields, std::string_view name) {
    const nlohmann::json* value = Field(fields, name);
    if (!value) return std::nullopt;
    if (value->is_string()) {
        if (auto color = UiColor::ParseHex(value->get<std::string>())) return color;
    } else if (value->is_array() && (value->size() == 3 || value->size() == 4) &&
               std::all_of(value->begin(), value->end(),
                           [](const nlohmann::json& c) { return c.is_number(); })) {
        const auto channel = [&](size_t i) {
            // In double: a channel may be any number, and only 0 to 255 fit a byte.
            return static_cast<uint8_t>(std::clamp((*value)[i].get<double>(), 0.0, 255.0));
        };
        return Color{channel(0), channel(1), channel(2),
                     value->size() == 4 ? channel(3) : uint8_t{255}};
    }
    Complain(name, *value);
    return std::nullopt;
}

std::optional<ImageType> UiFields::ReadImageType(const nlohmann::json& fields,
                                                 std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, ImageType>, 4> kNames{{
        {"Simple", ImageType::Simple},
        {"Sliced", ImageType::Simple},
        {"Tiled", ImageType::Simple},
        {"Filled", ImageType::Filled},
    }};
    const nlohmann::json* value = Field(fields, name);
    if (value && value->is_number_integer() && value->get<int64_t>() >= 0 &&
        value->get<int64_t>() <= 3)
        return value->get<int64_t>() == 3 ? ImageType::Filled : ImageType::Simple;
    return ReadEnum(fields, name, kNames, -1);
}

std::optional<FillMethod> UiFields::ReadFillMethod(const nlohmann::json& fields,
                                                   std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, FillMethod>, 3> kNames{{
        {"Horizontal", FillMethod::Horizontal},
        {"Vertical", FillMethod::Vertical},
        {"Radial360", FillMethod::Radial360},
    }};
    const nlohmann::json* value = Field(fields, name);
    if (value && value->is_number_integer() && value->get<int64_t>() == 4)
        return FillMethod::Radial360;
    return ReadEnum(fields, name, kNames, 1);
}

std::optional<TextAnchor> UiFields::ReadTextAnchor(const nlohmann::json& fields,
                                                   std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kNames{{
        {"UpperLeft", TextAnchor::UpperLeft},
        {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},
        {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter},
        {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},
        {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    }};
    // The table serves names only; an index from 0 to 8 is cast straight to TextAnchor, so
    // renumbering that enum would change what existing templates mean.
    return ReadEnum(fields, name, kNames, 8);
}

// Only the name is required. A length that is missing or not a number leaves the clip's default.
std::optional<UiAnimationClip> UiFields::ReadClip(const nlohmann::json& clip) {
    if (!clip.is_object() || !clip.contains("name") || !clip["name"].is_string()) {
        Log::Error("ui template: a clip without a name: {}", clip.dump());
        return std::nullopt;
    }
    UiAnimationClip result;
    result.name = clip["name"].get<std::string>();
    if (auto length = clip.find("length"); length != clip.end() && length->is_number())
        result.length = length->get<float>();
    auto keys = clip.find("keys");
    // Without a key list the clip is still returned, holding its name and length.
    if (keys == clip.end() || !keys->is_array()) return result;
    for (const auto& key : *keys) {
        // An entry that is not an object is skipped, and the rest of the list is still read.
        if (!key.is_object()) continue;
        UiAnimationClip::Key k;
        k.time = key.value("time", 0.0f);
        if (auto scale = key.find("scale"); scale != key.end()) {
            // One number scales both axes, so 1.5 becomes (1.5, 1.5). Anything else must be an [x,
            // y] pair; a bad one is logged and leaves the scale unset.
            if (scale->is_number()) {
                k.scale = Vector2{scale->get<float>(), scale->get<float>()};
            } else {
                k.scale = ReadVector2(key, "scale");
            }
        }
        if (auto alpha = key.find("alpha"); alpha != key.end() && alpha->is_number())
            k.alpha = alpha->get<float>();
        // Keys stay in template order, unsorted, and one that sets neither scale nor alpha is
        // added too.
        result.keys.push_back(k);
    }
    return result;
}

}  // namespace engine
