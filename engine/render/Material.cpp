/*
 * Keeps named colours, floats and vectors in three separate maps and fills them from JSON, by
 * cloning or through the setters. Reads never insert: an absent name yields a fallback and stays
 * absent. The main colour has a shortcut pointer into the colour map, so each path that writes
 * "_Color" has to keep that pointer in step with the map.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {

namespace {

template <class Map, class T>
T Lookup(const Map& map, std::string_view key, T fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// Overwrites or inserts. The search comes first because emplace would leave an existing value
// unchanged, and because a std::string key is then built only for a new name.
template <class Map, class T>
void Store(Map& map, std::string_view key, T value) {
    if (auto it = map.find(key); it != map.end()) {
        it->second = value;
        return;
    }
    map.emplace(std::string(key), value);
}

// Up to four numbers of an array; missing ones keep `fill`.
bool ReadNumbers(const nlohmann::json& value, float (&out)[4], float fill) {
    // On false, `out` may be untouched or partly filled, so callers must drop it.
    if (!value.is_array() || value.empty() || value.size() > 4) return false;
    for (float& v : out)
        v = fill;
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

Material::Material(std::string name) : _name(std::move(name)) {}

std::shared_ptr<Material> Material::FromJson(std::string name, const nlohmann::json& document) {
    auto material = std::make_shared<Material>(name);
    // A document of the wrong kind still yields a usable material with default properties, not
    // null.
    if (!document.is_object()) {
        Log::Error("material '{}': not a JSON object", name);
        return material;
    }
    if (auto colors = document.find("colors"); colors != document.end() && colors->is_object()) {
        for (const auto& [key, value] : colors->items()) {
            float c[4];
            // A colour without alpha is opaque: [1, 0.3, 0.3] reads as (1, 0.3, 0.3, 1). Vectors
            // below fill with 0 instead.
            if (!ReadNumbers(value, c, 1.0f)) {
                Log::Error("material '{}': colour {} is not [r, g, b, a]", name, key);
                continue;
            }
            // Goes through the named setter so that a "_Color" entry also sets _mainColor.
            material->SetColor(key, {c[0], c[1], c[2], c[3]});
        }
    }
    if (auto floats = document.find("floats"); floats != document.end() && floats->is_object()) {
        for (const auto& [key, value] : floats->items()) {
            if (!value.is_number()) {
                Log::Error("material '{}': float {} is not a number", name, key);
                continue;
            }
            material->SetFloat(key, value.get<float>());
        }
    }
    if (auto vectors = document.find("vectors");
        vectors != document.end() && vectors->is_object()) {
        for (const auto& [key, value] : vectors->items()) {
            float v[4];
            if (!ReadNumbers(value, v, 0.0f)) {
                Log::Error("material '{}': vector {} is not [x, y, z, w]", name, key);
                continue;
            }
            material->SetVector(key, {v[0], v[1], v[2], v[3]});
        }
    }
    // Any other string leaves the default alpha blend.
    if (document.value("blend", std::string("alpha")) == "additive")
        material->SetBlend(BlendMode::Additive);
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(_name + " (Instance)");
    copy->_colors = _colors;
    // The pointer must aim at the copy's own entry, which exists once _colors is copied. Copying
    // the pointer itself would make the clone recolour its source.
    if (_mainColor) copy->_mainColor = &copy->_colors.find(kMainColor)->second;
    copy->_floats = _floats;
    copy->_vectors = _vectors;
    copy->_blend = _blend;
    return copy;
}

bool Material::HasProperty(std::string_view property) const {
    return HasColor(property) || HasFloat(property) || HasVector(property);
}

ColorF Material::GetColor(std::string_view property) const {
    return Lookup(_colors, property, ColorF::White());
}
float Material::GetFloat(std::string_view property) const {
    return Lookup(_floats, property, 0.0f);
}
Vector4 Material::GetVector(std::string_view property) const {
    return Lookup(_vectors, property, Vector4{});
}
void Material::SetColor(ColorF color) {
    // The entry is created on the first write, so HasColor("_Color") is false until then. Later
    // calls write straight through the pointer without a lookup.
    if (!_mainColor) _mainColor = &_colors.try_emplace(std::string(kMainColor)).first->second;
    *_mainColor = color;
}
void Material::SetColor(std::string_view property, ColorF value) {
    // Stored directly, a first "_Color" would leave _mainColor null and color() would go on
    // returning white.
    if (property == kMainColor) return SetColor(value);
    Store(_colors, property, value);
}
void Material::SetFloat(std::string_view property, float value) {
    Store(_floats, property, value);
}
void Material::SetVector(std::string_view property, Vector4 value) {
    Store(_vectors, property, value);
}

}  // namespace engine
