#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentLookups.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

// A node of the scene graph: a name, a transform, children and components.
// The World owns every GameObject; game code refers to them through Ref<GameObject>.
class GameObject : public Object {
public:
    // Makes a new active object under `parent` (or at the scene root).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    // Destroys `object` at the end of the frame (or the component alone).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroys at once; for the few places that cannot wait for the frame's end.
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);

    // The first active object with this name in the loaded scenes, or null.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy && IsAlive(); }
    void SetActive(bool active);

    // Persistent objects survive scene loads. Only a root object can be persistent;
    // marking a child marks its root.
    void MarkPersistent();
    bool IsPersistent() const;

    GameObject* parent() const { return _parent; }
    GameObject* root();
    // Moves this object under `parent` (null: the scene root). With `keepWorld` the world
    // placement stays as it was; otherwise the local placement is kept.
    void SetParent(GameObject* parent, bool keepWorld = true);
    size_t childCount() const { return _children.size(); }
    GameObject* child(size_t index) const;
    // The direct child with this name, or null.
    GameObject* FindChild(std::string_view name) const;
    // A path of child names separated by '/', like "root/AttackEn".
    GameObject* FindPath(std::string_view path) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Adds a component: Awake and OnEnable run before this returns (unless a template
    // is being built, in which case they run once the whole tree exists).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    // Calls `visit(T*)` for every live component of this node that is a T, in the order they
    // were added. The list is cached like GetComponent's answers, so `visit` must not add or
    // remove components of this node.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // The template node this object was built from, if any (for Templates::Clone).
    struct TemplateSource {
        std::shared_ptr<const nlohmann::json> document;
        const nlohmann::json* node = nullptr;
    };
    const TemplateSource& templateSource() const { return _templateSource; }
    void SetTemplateSource(TemplateSource source) { _templateSource = std::move(source); }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }

private:
    friend class World;
    friend class Component;

    explicit GameObject(std::string name);

    void NotifyActivation(bool wasActive);
    // Recomputes the cached hierarchy activity of this object and its subtree.
    void RefreshActivity();
    void BeginDestroy();
    // GetComponentsInChildren's walk, into one list, through each node's cached lists.
    template <class T>
    void CollectComponentsInChildren(std::vector<T*>& out, bool includeInactive) const;
    void ForgetComponentLookups() const {
        _lookups.Clear();
        _listCache.clear();
    }

    std::string _name;
    Transform _transform{*this};
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // this and every parent are active (kept by RefreshActivity)
    bool _destroyScheduled = false;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    // GetComponent's answers, dropped whenever a component is added or removed.
    mutable ComponentLookups _lookups;
    // ForEachComponent's lists, by searched type, dropped with the answers above.
    mutable std::vector<std::pair<const std::type_info*, std::vector<void*>>> _listCache;
    TemplateSource _templateSource;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    const std::type_info* type = &typeid(T);
    if (const void* const* known = _lookups.Find(type))
        return static_cast<T*>(const_cast<void*>(*known));
    T* result = nullptr;
    for (const auto& c : _components) {
        if (!c->IsAlive()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            result = t;
            break;
        }
    }
    _lookups.Remember(type, result);
    return result;
}

template <class T, class Visit>
void GameObject::ForEachComponent(Visit&& visit) const {
    const std::type_info* type = &typeid(T);
    const std::vector<void*>* list = nullptr;
    for (const auto& [cached, found] : _listCache) {
        if (cached != type) continue;
        list = &found;
        break;
    }
    if (!list) {
        std::vector<void*> found;
        for (const auto& c : _components) {
            if (!c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        list = &_listCache.emplace_back(type, std::move(found)).second;
    }
    for (void* each : *list)
        visit(static_cast<T*>(each));
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectComponentsInChildren(found, includeInactive);
    return found;
}

template <class T>
void GameObject::CollectComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    ForEachComponent<T>([&out](T* each) { out.push_back(each); });
    for (const auto& child : _children)
        child->CollectComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* node = this; node; node = node->_parent) {
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

inline bool Component::isActiveAndEnabled() const {
    return IsAlive() && _enabled && _gameObject && _gameObject->activeInHierarchy();
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine
