#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;

// Object templates: JSON documents under resources/ that describe a tree of nodes.
//
//   {"name": "lattice", "active": true, "position": [0, 0, 0], "rotation": [0, 0, 0],
//    "scale": [1, 1, 1],
//    "components": [{"type": "Lattice", "_size": 1.0}],
//    "children": [{"name": "selected", "active": false}],
//    "template": "Prefabs/other"}          // optional: the node is another template
//
// Instantiating builds the whole tree, then applies the components' fields (which may name
// other nodes of the tree by path), then runs Awake and OnEnable in tree order. A template
// that includes itself, directly or through others, is refused where the cycle closes (the
// including node is left out, and the log names the cycle).
class Templates {
public:
    static Templates& Instance();

    // The parsed document at `path` (without ".json"), cached; null (logged) when missing
    // or not valid JSON.
    std::shared_ptr<const nlohmann::json> Load(std::string_view path);
    bool Exists(std::string_view path);
    // A template document from its text: a JSON object, or null. Never throws.
    static std::shared_ptr<const nlohmann::json> Parse(std::string_view text);
    // Serves `document` under `path` as if it were a file there (documents made by tools
    // and tests).
    void Remember(std::string_view path, std::shared_ptr<const nlohmann::json> document);

    // Builds the template under `parent`. With `worldPositionStays` the template's
    // placement is taken as world placement; otherwise as local to the parent.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr,
                            bool worldPositionStays = false);
    GameObject* Instantiate(std::shared_ptr<const nlohmann::json> document,
                            const nlohmann::json& node, GameObject* parent,
                            bool worldPositionStays = false);
    // A fresh copy of an object that was built from a template (its template node is
    // instantiated again; changes made at run time are not copied).
    GameObject* Clone(const GameObject& original, GameObject* parent,
                      bool worldPositionStays = false);

    void ClearCache() { _cache.clear(); }

private:
    // The path a cached document was loaded from, or "" for one that is not cached.
    std::string PathOf(const nlohmann::json* document) const;

    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> _cache;
};

}  // namespace engine
