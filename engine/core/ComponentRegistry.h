#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// What a component's loader may look up while a template is built: other nodes of
// the same template, by a path of child names from the template's root ("Top/Coin").
// A part copied at run time names its nodes from its own node: build a context on that
// node, since a copy is its own template root.
class TemplateContext {
public:
    explicit TemplateContext(GameObject& root) : _root(root) {}
    GameObject& root() const { return _root; }
    // The node a field names, or null (logged) when the field is set but is not a path or
    // names no node.
    GameObject* Node(const nlohmann::json& fields, std::string_view field) const;
    template <class T>
    T* ComponentAt(const nlohmann::json& fields, std::string_view field) const;

private:
    GameObject& _root;
};

// Component types by name, so templates can say which components a node carries and
// set their fields. The game registers its types once at start-up.
class ComponentRegistry {
public:
    using Loader = std::function<void(Component&, const nlohmann::json&, const TemplateContext&)>;

    static ComponentRegistry& Instance();

    template <class T>
    void Register(
        std::string name,
        std::function<void(T&, const nlohmann::json&, const TemplateContext&)> load = {}) {
        Entry entry;
        entry.create = [] { return std::unique_ptr<Component>(new T()); };
        if (load) {
            entry.load = [load](Component& c, const nlohmann::json& j, const TemplateContext& ctx) {
                load(static_cast<T&>(c), j, ctx);
            };
        }
        _types[std::move(name)] = std::move(entry);
    }

    bool Has(std::string_view name) const;
    // A new, not yet attached component of that type, or null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const;
    // Applies a template's fields to a component made by Create.
    void Load(std::string_view name, Component& component, const nlohmann::json& fields,
              const TemplateContext& context) const;

private:
    struct Entry {
        std::function<std::unique_ptr<Component>()> create;
        Loader load;
    };
    std::map<std::string, Entry, std::less<>> _types;
};

// Reads a template field into `out` when it is present and of the right kind; a field of
// the wrong kind is logged and `out` keeps its default.
template <class T>
bool ReadField(const nlohmann::json& fields, std::string_view name, T& out);

}  // namespace engine

#include "engine/core/ComponentRegistry.inl"
