#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

template <class T>
T* TemplateContext::ComponentAt(const nlohmann::json& fields, std::string_view field) const {
    GameObject* node = Node(fields, field);
    if (!node) return nullptr;
    T* component = node->GetComponent<T>();
    if (!component) {
        Log::Error("template '{}': field {} names '{}', which has no such component", _root.name(),
                   field, node->name());
    }
    return component;
}

// Whether a JSON number fits an integer field: the conversion of one that does not is
// undefined for a fraction and wraps for an integer.
template <class T>
bool FitsField(const nlohmann::json& value) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!value.is_number()) return true;  // the conversion reports what it is
        const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lower = std::is_signed_v<T> ? -upper : 0.0;
        if (value.is_number_float()) {
            const double number = value.get<double>();
            return number >= lower && number < upper;
        }
        if (value.is_number_unsigned()) {
            return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        }
        const int64_t number = value.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            return number >= std::numeric_limits<T>::lowest() &&
                   number <= std::numeric_limits<T>::max();
        } else {
            return number >= 0 && static_cast<uint64_t>(number) <= std::numeric_limits<T>::max();
        }
    }
    return true;
}

template <class T>
bool ReadField(const nlohmann::json& fields, std::string_view name, T& out) {
    auto it = fields.find(name);
    if (it == fields.end()) return false;
    if (!FitsField<T>(*it)) {
        Log::Error("template field {}: {} is out of range", name, it->dump());
        return false;
    }
    try {
        out = it->template get<T>();
        return true;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("template field {}: {}", name, e.what());
        return false;
    }
}

}  // namespace engine
