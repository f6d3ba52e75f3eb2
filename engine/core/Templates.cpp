#include "engine/core/Templates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

// Falls back as a whole when the key is missing, isn't an array or has under two elements,
// otherwise element by element: [3, 4] with fallback (1, 1, 1) gives (3, 4, 1).
Vector3 ReadVector(const nlohmann::json& node, const char* key, Vector3 fallback) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() < 2) return fallback;
    const auto at = [&](size_t i, float d) {
        return i < it->size() && (*it)[i].is_number() ? (*it)[i].get<float>() : d;
    };
    return {at(0, fallback.x), at(1, fallback.y), at(2, fallback.z)};
}

// A member of the expected kind, or `fallback` (a template is a file; its values may be anything).
std::string TextOf(const nlohmann::json& node, const char* key, std::string fallback) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::move(fallback);
}

bool FlagOf(const nlohmann::json& node, const char* key, bool fallback) {
    const auto it = node.find(key);
    return it != node.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// A component whose fields wait until the tree stands. `fields` points into the JSON document,
// which must outlive the load.
struct PendingLoad {
    Component* component;
    std::string type;
    const nlohmann::json* fields;
};

// "a -> b -> a": the templates from the first include of `path` down to it again.
std::string CycleText(const std::vector<std::string>& chain, const std::string& path) {
    std::string text;
    for (auto it = std::find(chain.begin(), chain.end(), path); it != chain.end(); ++it)
        text += "'" + *it + "' -> ";
    return text + "'" + path + "'";
}

class TreeBuilder {
public:
    // `chain` holds the templates being built, outermost first, so that one that includes
    // itself (directly or through others) is refused instead of building for ever.
    TreeBuilder(Templates& templates, std::shared_ptr<const nlohmann::json> document,
                std::vector<std::string>& chain)
        : _templates(templates), _document(std::move(document)), _chain(chain) {}

    GameObject* Build(const nlohmann::json& node, GameObject* parent, bool worldPositionStays) {
        GameObject* object = BuildNode(node, parent, worldPositionStays, 0);
        if (!object) return nullptr;
        const TemplateContext context(*object);
        // Fields may refer to nodes that come later in the tree, so none are loaded until the
        // nodes exist.
        for (const PendingLoad& load : _loads) {
            if (!load.component->IsAlive()) continue;
            ComponentRegistry::Instance().Load(load.type, *load.component, *load.fields, context);
        }
        return object;
    }

private:
    GameObject* BuildNode(const nlohmann::json& node, GameObject* parent, bool worldPositionStays,
                          int depth) {
        if (!node.is_object()) return nullptr;
        if (depth > 64) {
            Log::Error("template: nodes nested too deep (a template that includes itself?)");
            return nullptr;
        }
        if (auto ref = node.find("template"); ref != node.end() && ref->is_string()) {
            return BuildNested(node, ref->get<std::string>(), parent, worldPositionStays, depth);
        }
        GameObject* object = GameObject::Create(TextOf(node, "name", "node"), parent);
        object->SetTemplateSource({_document, &node});
        if (!FlagOf(node, "active", true)) object->SetActive(false);
        Place(*object, node, parent, worldPositionStays);
        if (auto list = node.find("components"); list != node.end() && list->is_array()) {
            for (const auto& entry : *list)
                AddComponent(*object, entry);
        }
        if (auto children = node.find("children"); children != node.end() && children->is_array()) {
            for (const auto& child : *children)
                BuildNode(child, object, false, depth + 1);
        }
        return object;
    }

    GameObject* BuildNested(const nlohmann::json& node, const std::string& path, GameObject* parent,
                            bool worldPositionStays, int depth) {
        if (std::find(_chain.begin(), _chain.end(), path) != _chain.end()) {
            Log::Error("template: {} includes itself; the including node is left out",
                       CycleText(_chain, path));
            return nullptr;
        }
        auto nested = _templates.Load(path);
        if (!nested) return nullptr;
        _chain.push_back(path);
        TreeBuilder inner(_templates, nested, _chain);
        GameObject* object = inner.BuildNode(*nested, parent, worldPositionStays, depth + 1);
        _chain.pop_back();
        if (!object) return nullptr;
        _loads.insert(_loads.end(), inner._loads.begin(), inner._loads.end());
        // The including node may rename, move or deactivate the nested template.
        if (auto name = node.find("name"); name != node.end() && name->is_string()) {
            object->SetName(name->get<std::string>());
        }
        if (node.contains("position") || node.contains("rotation") || node.contains("scale")) {
            Place(*object, node, parent, worldPositionStays);
        }
        if (node.contains("active")) object->SetActive(FlagOf(node, "active", true));
        _nestedRoots.push_back(object);
        return object;
    }

    static void Place(GameObject& object, const nlohmann::json& node, GameObject* parent,
                      bool worldPositionStays) {
        Transform& t = object.transform();
        const Vector3 position = ReadVector(node, "position", Vector3::zero());
        if (worldPositionStays && parent) {
            t.SetPosition(position);
        } else {
            t.SetLocalPosition(position);
        }
        t.SetLocalEulerAngles(ReadVector(node, "rotation", Vector3::zero()));
        t.SetLocalScale(ReadVector(node, "scale", Vector3::one()));
    }

    void AddComponent(GameObject& object, const nlohmann::json& entry) {
        const std::string type =
            entry.is_object() ? TextOf(entry, "type", std::string()) : std::string();
        auto component = ComponentRegistry::Instance().Create(type);
        if (!component) {
            Log::Error("template node '{}': unknown component type '{}'", object.name(), type);
            return;
        }
        Component* added = object.AddComponent(std::move(component));
        if (added) _loads.push_back({added, type, &entry});
    }

    Templates& _templates;
    std::shared_ptr<const nlohmann::json> _document;
    std::vector<std::string>& _chain;
    std::vector<PendingLoad> _loads;
    std::vector<GameObject*> _nestedRoots;
};

}  // namespace

Templates& Templates::Instance() {
    static Templates templates;
    return templates;
}

std::shared_ptr<const nlohmann::json> Templates::Load(std::string_view path) {
    const std::string key(path);
    if (auto it = _cache.find(key); it != _cache.end()) return it->second;
    auto file = Paths::FindResource(key + ".json");
    if (!file) {
        Log::Error("template '{}' not found", key);
        return nullptr;
    }
    auto document = Parse(Paths::ReadFile(*file).value_or(""));
    if (!document) {
        Log::Error("template '{}' is not a valid JSON object", key);
        return nullptr;
    }
    _cache.emplace(key, document);
    return document;
}

std::shared_ptr<const nlohmann::json> Templates::Parse(std::string_view text) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return nullptr;
    return std::make_shared<const nlohmann::json>(std::move(parsed));
}

void Templates::Remember(std::string_view path, std::shared_ptr<const nlohmann::json> document) {
    if (!document) return;
    _cache.insert_or_assign(std::string(path), std::move(document));
}

std::string Templates::PathOf(const nlohmann::json* document) const {
    for (const auto& [path, cached] : _cache) {
        if (cached.get() == document) return path;
    }
    return {};
}

// Looks for the file without parsing it, so Load may still return null.
bool Templates::Exists(std::string_view path) {
    return _cache.count(std::string(path)) || Paths::FindResource(std::string(path) + ".json");
}

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent,
                                   bool worldPositionStays) {
    auto document = Load(path);
    if (!document) return nullptr;
    return Instantiate(document, *document, parent, worldPositionStays);
}

GameObject* Templates::Instantiate(std::shared_ptr<const nlohmann::json> document,
                                   const nlohmann::json& node, GameObject* parent,
                                   bool worldPositionStays) {
    World& world = World::Instance();
    world.BeginBuild();
    std::vector<std::string> chain;
    if (std::string path = PathOf(document.get()); !path.empty()) chain.push_back(std::move(path));
    TreeBuilder builder(*this, std::move(document), chain);
    GameObject* object = builder.Build(node, parent, worldPositionStays);
    world.EndBuild();
    return object;
}

GameObject* Templates::Clone(const GameObject& original, GameObject* parent,
                             bool worldPositionStays) {
    const auto& source = original.templateSource();
    if (!source.document || !source.node) {
        Log::Error("cannot copy '{}': it was not built from a template", original.name());
        return nullptr;
    }
    return Instantiate(source.document, *source.node, parent, worldPositionStays);
}

}  // namespace engine
