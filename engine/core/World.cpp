/*
 * Owns the root objects and takes components through their life. EndBuild runs Awake and OnEnable,
 * StartPending then runs Start, and UpdateAll calls Update on those that have started;
 * FlushDestroyed carries out scheduled destruction. _components and _updaters are both sorted by
 * registration sequence, which lets the code search them by number and lets UpdateAll keep its
 * place while hooks change the list.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"

namespace engine {

World& World::Instance() {
    static World world;
    return world;
}

// Runs one hook and logs what it throws, so a failing component doesn't stop the pass over the
// others.
void World::Call(Component* component, void (Component::*hook)(), const char* what) {
    try {
        (component->*hook)();
    } catch (const std::exception& e) {
        Log::Error("{} of a component on '{}' failed: {}", what, component->name(), e.what());
    } catch (...) {
        Log::Error("{} of a component on '{}' failed with an unknown exception", what,
                   component->name());
    }
}

GameObject* World::AddRoot(std::unique_ptr<GameObject> object) {
    object->_parent = nullptr;
    _sceneRoots.push_back(std::move(object));
    return _sceneRoots.back().get();
}

std::unique_ptr<GameObject> World::TakeRoot(GameObject* object) {
    for (auto* roots : {&_sceneRoots, &_persistentRoots}) {
        auto it = std::find_if(roots->begin(), roots->end(),
                               [&](const auto& r) { return r.get() == object; });
        if (it == roots->end()) continue;
        auto owned = std::move(*it);
        roots->erase(it);
        return owned;
    }
    return nullptr;
}

void World::MovePersistent(GameObject* root) {
    auto it = std::find_if(_sceneRoots.begin(), _sceneRoots.end(),
                           [&](const auto& r) { return r.get() == root; });
    if (it == _sceneRoots.end()) return;  // already persistent
    _persistentRoots.push_back(std::move(*it));
    _sceneRoots.erase(it);
}

// A copy of the pointers with persistent roots first, so Find searches those trees before the
// scene's.
std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& r : _persistentRoots)
        roots.push_back(r.get());
    for (const auto& r : _sceneRoots)
        roots.push_back(r.get());
    return roots;
}

namespace {

GameObject* FindInTree(GameObject& node, std::string_view name) {
    // An inactive node hides its whole subtree from the search.
    if (!node.activeInHierarchy()) return nullptr;
    if (node.name() == name) return &node;
    for (const auto& child : node.children()) {
        if (GameObject* found = FindInTree(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* World::Find(std::string_view name) const {
    for (GameObject* root : Roots()) {
        if (GameObject* found = FindInTree(*root, name)) return found;
    }
    return nullptr;
}

namespace {

// Gives the first entry whose sequence isn't below the given one. That may be the end or a later
// entry, so callers still have to compare.
template <class Entries>
auto find_sequence(Entries& entries, uint64_t sequence) {
    return std::lower_bound(entries.begin(), entries.end(), sequence,
                            [](const auto& entry, uint64_t s) { return entry.sequence < s; });
}

}  // namespace

void World::Register(Component* component) {
    component->_sequence = _nextSequence++;
    // Sequences only grow, so appending keeps the list sorted for find_sequence.
    _components.push_back({component->_sequence, component});
    ++_componentsVersion;
    RefreshUpdater(component);
}

void World::Unregister(Component* component) {
    if (component->_gameObject) component->_gameObject->ForgetComponentLookups();
    auto it = find_sequence(_components, component->_sequence);
    if (it != _components.end() && it->component == component) {
        // The entry is blanked, not erased: broadcasts walk this list by index, and the sequence
        // left behind keeps the search working. FlushDestroyed or DestroyAll drops it later.
        it->component = nullptr;
        _componentsDirty = true;
        ++_componentsVersion;
        ++_removals;
    }
    // This unlists the component only if _updates or isActiveAndEnabled() reads false by now.
    RefreshUpdater(component);
}

bool World::is_registered(uint64_t sequence, const Component* component) const {
    auto it = find_sequence(_components, sequence);
    return it != _components.end() && it->sequence == sequence && it->component == component;
}

void World::RefreshUpdater(Component* component) {
    if (component->_sequence == 0) return;  // not in the world (yet)
    const bool wanted = component->_updates && component->isActiveAndEnabled();
    // Most calls come from switching whole subtrees, where little changes for each component.
    if (wanted == component->_listed) return;
    auto it = find_sequence(_updaters, component->_sequence);
    if (wanted) {
        // Inserting at the sequence position keeps updates in registration order even when a
        // component is switched on late.
        _updaters.insert(it, {component->_sequence, component});
    } else if (it != _updaters.end() && it->component == component) {
        _updaters.erase(it);
    }
    component->_listed = wanted;
    // Tells a running UpdateAll that its index may be stale.
    ++_updaterEdits;
}

void World::AwakeAndEnable(Component* component) {
    if (!component->IsAlive() || component->_awoken) return;
    // Set before the call, so a nested call from inside Awake can't run it twice.
    component->_awoken = true;
    Call(component, &Component::Awake, "Awake");
    // Awake may have switched the component off or already led to OnEnable, so both are checked
    // afresh.
    if (!component->isActiveAndEnabled() || component->_enabledNotified) return;
    component->_enabledNotified = true;
    Call(component, &Component::OnEnable, "OnEnable");
    if (!component->_started) _startQueue.push_back(Ref<Component>(component));
}

void World::EndBuild() {
    // With two builds open, the first EndBuild leaves the count at 1 and returns; the second
    // reaches 0 and wakes the components of both.
    if (--_buildDepth > 0) return;
    // Taken out of the member first, because an Awake may instantiate something and run a build of
    // its own that fills and drains _pendingAwake.
    auto pending = std::move(_pendingAwake);
    _pendingAwake.clear();
    for (Component* c : pending)
        AwakeAndEnable(c);
}

void World::StartPending() {
    // Components queued by a Start called here wait for the next StartPending.
    auto queue = std::move(_startQueue);
    _startQueue.clear();
    for (const auto& ref : queue) {
        Component* c = ref.Get();
        if (!c || c->_started || !c->isActiveAndEnabled()) continue;
        c->_started = true;
        Call(c, &Component::Start, "Start");
    }
}

void World::UpdateAll() {
    // Components made during this pass get their first Update next frame, after Start.
    // An Update may switch others on or off; the walk goes on after the last one it called.
    const uint64_t madeBefore = _nextSequence;
    size_t at = 0;
    while (at < _updaters.size()) {
        const Registered entry = _updaters[at];
        if (entry.sequence >= madeBefore) break;
        Component* c = entry.component;
        if (!c->_updates) {
            // Found to have no Update: it leaves the list for good.
            _updaters.erase(_updaters.begin() + static_cast<std::ptrdiff_t>(at));
            c->_listed = false;
            ++_updaterEdits;
            continue;
        }
        if (!c->_started || !c->isActiveAndEnabled()) {
            ++at;
            continue;
        }
        const uint64_t edits = _updaterEdits;
        Call(c, &Component::Update, "Update");
        // After an edit the place is found again by sequence. With 3, 5, 8 listed, if the Update
        // of 5 switches 3 off, the list is 5, 8 and the search gives index 1, which is 8; at + 1
        // would be 2 and skip it. The component may be gone by now, so only the copied entry is
        // used.
        at = edits == _updaterEdits
                 ? at + 1
                 : static_cast<size_t>(
                       std::upper_bound(
                           _updaters.begin(), _updaters.end(), entry.sequence,
                           [](uint64_t s, const Registered& e) { return s < e.sequence; }) -
                       _updaters.begin());
    }
}

void World::BroadcastPause(bool paused) {
    // The count is fixed up front, so components made by a hook are left out; indexing survives
    // the vector growing under the loop.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i].component;
        if (!c || !c->IsAlive()) continue;
        try {
            c->OnApplicationPause(paused);
        } catch (const std::exception& e) {
            Log::Error("OnApplicationPause of a component on '{}' failed: {}", c->name(), e.what());
        }
    }
}

void World::BroadcastQuit() {
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i].component;
        if (!c || !c->IsAlive()) continue;
        Call(c, &Component::OnApplicationQuit, "OnApplicationQuit");
    }
}

// Target and token go into parallel lists; the token later shows whether the pointer may still be
// used.
void World::ScheduleDestroy(Object* target) {
    _destroyQueue.push_back(target);
    _destroyTokens.push_back(target->LifetimeToken());
}

void World::FlushDestroyed() {
    // OnDestroy may schedule more destruction; keep going until nothing is left.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        auto tokens = std::move(_destroyTokens);
        _destroyQueue.clear();
        _destroyTokens.clear();
        for (size_t i = 0; i < queue.size(); ++i) {
            // Already destroyed, for instance because it was scheduled twice, so the pointer must
            // not be touched.
            if (tokens[i].expired()) continue;
            if (auto* object = dynamic_cast<GameObject*>(queue[i])) {
                GameObject::DestroyImmediate(object);
            } else if (auto* component = dynamic_cast<Component*>(queue[i])) {
                GameObject::DestroyImmediate(component);
            }
        }
    }
    _graveyard.clear();
    _componentGraveyard.clear();
    if (_componentsDirty) {
        // Erasing waits until the destroy loop is over; order is kept, so searches by sequence
        // still work.
        std::erase_if(_components, [](const Registered& entry) { return !entry.component; });
        _componentsDirty = false;
    }
}

void World::DestroySceneObjects() {
    // Each DestroyImmediate must take its root off the list, or the loop wouldn't end.
    while (!_sceneRoots.empty())
        GameObject::DestroyImmediate(_sceneRoots.back().get());
}

void World::DestroyAll() {
    DestroySceneObjects();
    while (!_persistentRoots.empty())
        GameObject::DestroyImmediate(_persistentRoots.back().get());
    _destroyQueue.clear();
    _destroyTokens.clear();
    _startQueue.clear();
    _pendingAwake.clear();
    _graveyard.clear();
    _componentGraveyard.clear();
    std::erase_if(_components, [](const Registered& entry) { return !entry.component; });
    _componentsDirty = false;
}

}  // namespace engine
