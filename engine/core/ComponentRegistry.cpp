/*
 * Maps type names from templates to factories and field loaders, and resolves the node paths those
 * fields hold. Create comes first; Load then fills that component using the same name.
 */
#include "engine/core/ComponentRegistry.h"

namespace engine {

GameObject* TemplateContext::Node(const nlohmann::json& fields, std::string_view field) const {
    auto it = fields.find(field);
    if (it == fields.end()) return nullptr;
    if (!it->is_string()) {
        Log::Error("template '{}': field {} must be a node path, not {}", _root.name(), field,
                   it->dump());
        return nullptr;
    }
    const std::string path = it->get<std::string>();
    // FindPath would look for a child literally called ".", so the root is answered here.
    if (path.empty() || path == ".") return &_root;
    GameObject* node = _root.FindPath(path);
    if (!node)
        Log::Error("template '{}': field {} names '{}', which is not there", _root.name(), field,
                   path);
    return node;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Has(std::string_view name) const {
    return _types.find(name) != _types.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = _types.find(name);
    if (it == _types.end()) return nullptr;
    return it->second.create();
}

void ComponentRegistry::Load(std::string_view name, Component& component,
                             const nlohmann::json& fields, const TemplateContext& context) const {
    auto it = _types.find(name);
    // A type registered without a loader ignores its template fields silently.
    if (it == _types.end() || !it->second.load) return;
    // A loader that throws leaves the fields it had already set; the error is logged and the
    // caller carries on.
    try {
        it->second.load(component, fields, context);
    } catch (const std::exception& e) {
        Log::Error("template '{}': loading {} failed: {}", context.root().name(), name, e.what());
    }
}

}  // namespace engine
