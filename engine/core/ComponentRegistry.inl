#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

template <class T>
T* TemplateContext::ComponentAt(const nlohmann::json& fields, std::string_view field) const {
    GameObject* node = Node(fields, field);
    if (!node) return nullptr;
    T* component = node->GetComponent<T>();
    if (!component) {
        Log::Error("template '{}': field {} names '{}', which has no such component",
                   _root.name(), field, node->name());
    }
    return component;
}

template <class T>
bool ReadField(const nlohmann::json& fields, std::string_view name, T& out) {
    auto it = fields.find(name);
    if (it == fields.end()) return false;
    try {
        out = it->template get<T>();
        return true;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("template field {}: {}", name, e.what());
        return false;
    }
}

}  // namespace engine
