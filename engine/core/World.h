#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Owns every GameObject: the roots of the loaded scene, the persistent roots that
// survive scene loads, and the objects waiting to be freed. Runs the components' hooks
// in the frame order the engine gives it.
class World {
public:
    static World& Instance();

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The first component of type T on an active object of the loaded scenes, or null.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Calls `visit(T*)` for each component FindObjectsOfType would list, in the same order,
    // without making the list; `visit` must not add or remove components.
    template <class T, class Visit>
    void ForEachObjectOfType(Visit&& visit, bool includeInactive = false) const;
    GameObject* Find(std::string_view name) const;

    // Frame steps (the engine calls these in order).
    void StartPending();
    void UpdateAll();
    void FlushDestroyed();

    // Tells every live component that the host paused (or resumed) or is quitting.
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Destroys every object that is not persistent, at once (a scene load activating).
    void DestroySceneObjects();
    // Destroys everything, persistent objects included (shutdown and tests).
    void DestroyAll();

    // Template building defers Awake/OnEnable until the whole tree exists.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();

    size_t LiveObjectCount() const { return _liveObjects; }
    std::vector<GameObject*> Roots() const;

private:
    friend class GameObject;
    friend class Component;

    GameObject* AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void MovePersistent(GameObject* root);
    void Register(Component* component);
    void Unregister(Component* component);
    void ScheduleDestroy(Object* target);
    void Bury(std::unique_ptr<GameObject> object) { _graveyard.push_back(std::move(object)); }
    void BuryComponent(std::unique_ptr<Component> c) {
        _componentGraveyard.push_back(std::move(c));
    }
    void AwakeAndEnable(Component* component);
    // Keeps `component` in the frame's update list exactly while it is active and enabled
    // and may have an Update; called wherever one of those can change.
    void RefreshUpdater(Component* component);
    static void Call(Component* component, void (Component::*hook)(), const char* what);

    // The components of each searched type, in creation order, brought up to date when
    // components were added or removed since (a search by type would otherwise cast every
    // component each time).
    struct TypedComponent {
        uint64_t sequence;
        Component* component;
        void* typed;  // the same component as the searched type
    };
    struct TypeIndex {
        uint64_t version = 0;
        uint64_t removals = 0;   // _removals when the entries were last checked
        uint64_t scannedTo = 1;  // every component registered before this was looked at
        std::vector<TypedComponent> components;
        // Whether each concrete component type seen is a T: most are not, and a scan then
        // skips them without a cast.
        std::unordered_map<const std::type_info*, bool> matches;
    };
    template <class T>
    const std::vector<TypedComponent>& components_of() const;

    // A component with the place it was registered in (ascending with creation order).
    struct Registered {
        uint64_t sequence;
        Component* component;
    };

    std::vector<std::unique_ptr<GameObject>> _sceneRoots;
    std::vector<std::unique_ptr<GameObject>> _persistentRoots;
    std::vector<Registered> _components;  // creation order; null where destroyed
    // The active and enabled components that may have an Update, in creation order. Most
    // components sit on pooled or hidden objects, so the frame walks only these.
    std::vector<Registered> _updaters;
    uint64_t _updaterEdits = 0;  // bumped by every change of _updaters
    uint64_t _nextSequence = 1;
    std::vector<Ref<Component>> _startQueue;
    std::vector<Component*> _pendingAwake;
    std::vector<Object*> _destroyQueue;
    std::vector<std::weak_ptr<const void>> _destroyTokens;
    std::vector<std::unique_ptr<GameObject>> _graveyard;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    int _buildDepth = 0;
    size_t _liveObjects = 0;
    bool _componentsDirty = false;
    uint64_t _componentsVersion = 1;
    uint64_t _removals = 0;  // components unregistered so far
    // Keyed by the type's type_info: should one type ever have two, it only gets two indexes.
    mutable std::unordered_map<const std::type_info*, TypeIndex> _typeIndex;
    // Whether the component registered as `sequence` is still in the world.
    bool is_registered(uint64_t sequence, const Component* component) const;
};

template <class T>
const std::vector<World::TypedComponent>& World::components_of() const {
    TypeIndex& index = _typeIndex[&typeid(T)];
    if (index.version == _componentsVersion) return index.components;
    if (index.removals != _removals) {
        std::erase_if(index.components, [this](const TypedComponent& entry) {
            return !is_registered(entry.sequence, entry.component);
        });
        index.removals = _removals;
    }
    auto from = std::lower_bound(
        _components.begin(), _components.end(), index.scannedTo,
        [](const Registered& entry, uint64_t sequence) { return entry.sequence < sequence; });
    for (; from != _components.end(); ++from) {
        Component* c = from->component;
        if (!c) continue;
        auto [known, fresh] = index.matches.try_emplace(&typeid(*c), true);
        if (!known->second) continue;
        T* t = dynamic_cast<T*>(c);
        if (t) {
            index.components.push_back({from->sequence, c, t});
        } else {
            known->second = false;
        }
    }
    index.scannedTo = _nextSequence;
    index.version = _componentsVersion;
    return index.components;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const TypedComponent& entry : components_of<T>()) {
        if (!entry.component->IsAlive()) continue;
        if (includeInactive || entry.component->isActiveAndEnabled())
            return static_cast<T*>(entry.typed);
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObjectOfType<T>([&found](T* each) { found.push_back(each); }, includeInactive);
    return found;
}

template <class T, class Visit>
void World::ForEachObjectOfType(Visit&& visit, bool includeInactive) const {
    for (const TypedComponent& entry : components_of<T>()) {
        if (!entry.component->IsAlive()) continue;
        if (includeInactive || entry.component->isActiveAndEnabled())
            visit(static_cast<T*>(entry.typed));
    }
}

}  // namespace engine
