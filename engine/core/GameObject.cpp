/*
 * Builds, moves, switches and destroys the nodes of the scene tree and the components on them. A
 * parent owns its children and the World owns the roots, so reparenting and destruction move one
 * unique_ptr from list to list. Activity changes in two passes: RefreshActivity rewrites the
 * cached flags, then NotifyActivation sends the hooks. Destruction runs BeginDestroy over the
 * subtree before the World takes the storage.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// A node and every node below it, parents before children, listed before any callback runs
// (a callback may change the tree). Most subtrees switched on or off are a handful of nodes:
// the list stays on the stack unless it outgrows it.
class Subtree {
public:
    explicit Subtree(GameObject& root) {
        // Takes the whole buffer in one step. A monotonic arena does not reuse released blocks, so
        // growing from a small size would waste it; a 33rd node moves the list to the heap.
        _nodes.reserve(kOnStack);
        collect(root);
    }
    // Not copyable, because _nodes points at _arena and _arena points into _buffer of the same
    // object.
    Subtree(const Subtree&) = delete;
    Subtree& operator=(const Subtree&) = delete;

    auto begin() const { return _nodes.begin(); }
    auto end() const { return _nodes.end(); }

private:
    static constexpr size_t kOnStack = 32;

    void collect(GameObject& node) {
        _nodes.push_back(&node);
        for (const auto& child : node.children())
            collect(*child);
    }

    // The order of these three members matters: each one is built on the one before and destroyed
    // ahead of it.
    alignas(GameObject*) std::array<std::byte, kOnStack * sizeof(GameObject*)> _buffer;
    std::pmr::monotonic_buffer_resource _arena{_buffer.data(), _buffer.size()};
    std::pmr::vector<GameObject*> _nodes{&_arena};
};

}  // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // The constructor is private, so make_unique cannot be used here.
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    World& world = World::Instance();
    ++world._liveObjects;
    // A destroyed parent counts as none, and the object becomes a root.
    if (parent && parent->IsAlive()) {
        object->_parent = parent;
        // Taking the parent's cached flag makes a node created under an inactive parent start
        // inactive, without a RefreshActivity.
        object->_activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(object));
        return parent->_children.back().get();
    }
    return world.AddRoot(std::move(object));
}

void GameObject::Destroy(GameObject* object) {
    // The scheduled flag keeps a second Destroy in the same frame from queueing the object again.
    if (!object || !object->IsAlive() || object->_destroyScheduled) return;
    object->_destroyScheduled = true;
    World::Instance().ScheduleDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    World::Instance().ScheduleDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    object->BeginDestroy();
    World& world = World::Instance();
    // The parent and the slot are looked up only after the hooks in BeginDestroy, which may have
    // moved the node or its siblings.
    if (object->_parent) {
        auto& siblings = object->_parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& c) { return c.get() == object; });
        if (it != siblings.end()) {
            // Ownership leaves the slot before it is erased; erasing a slot that still held the
            // pointer would delete the node on the spot.
            world.Bury(std::move(*it));
            siblings.erase(it);
        }
        return;
    }
    if (auto root = world.TakeRoot(object)) world.Bury(std::move(root));
}

void GameObject::DestroyImmediate(Component* component) {
    if (!component || !component->IsAlive()) return;
    World& world = World::Instance();
    GameObject& owner = component->gameObject();
    if (component->_enabledNotified) {
        component->_enabledNotified = false;
        World::Call(component, &Component::OnDisable, "OnDisable");
    }
    component->StopAllRoutines();
    World::Call(component, &Component::OnDestroy, "OnDestroy");
    component->EndLifetime();
    world.Unregister(component);
    auto& list = owner._components;
    // Searched after the hooks, since they may add components and so move the list's storage.
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it == list.end()) return;
    world.BuryComponent(std::move(*it));
    list.erase(it);
}

GameObject* GameObject::Find(std::string_view name) {
    return World::Instance().Find(name);
}

void GameObject::RefreshActivity() {
    // Each node reads its parent's cached flag, so parents must be refreshed first. Switching a
    // node off turns a switched-on child off too (true && false), while a child that was already
    // off does not change and ends the walk there.
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) return;  // the subtree below follows this node alone
    _activeInHierarchy = active;
    World& world = World::Instance();
    for (const auto& c : _components)
        world.RefreshUpdater(c.get());
    for (const auto& child : _children)
        child->RefreshActivity();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || !IsAlive()) return;
    const bool wasActive = activeInHierarchy();
    _activeSelf = active;
    // The whole subtree has its new flags before the first hook runs, so a hook that asks about
    // another node gets the settled answer.
    RefreshActivity();
    NotifyActivation(wasActive);
}

void GameObject::NotifyActivation(bool wasActive) {
    const bool isActive = activeInHierarchy();
    if (wasActive == isActive) return;
    const Subtree subtree(*this);
    World& world = World::Instance();
    for (GameObject* node : subtree) {
        // The flag is read again at each node, so one that an earlier hook switched off is skipped
        // as well.
        if (!node->activeInHierarchy() && isActive) continue;  // an inactive child stays off
        // Walked by index with the size read each turn, because a hook may call AddComponent on
        // this node and invalidate iterators.
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component* c = node->_components[i].get();
            if (!c->IsAlive() || !c->_awoken || !c->_enabled) continue;
            if (isActive && !c->_enabledNotified) {
                // Set before the call: if OnEnable switches the object off again, the nested pass
                // sees the flag and sends OnDisable.
                c->_enabledNotified = true;
                World::Call(c, &Component::OnEnable, "OnEnable");
                if (!c->_started) world._startQueue.push_back(Ref<Component>(c));
            } else if (!isActive && c->_enabledNotified) {
                c->_enabledNotified = false;
                World::Call(c, &Component::OnDisable, "OnDisable");
            }
        }
    }
}

void GameObject::BeginDestroy() {
    const Subtree subtree(*this);
    // Everyone is disabled, then everyone is told of the destruction while all of the
    // subtree still exists, then every handle goes null together.
    for (GameObject* node : subtree) {
        for (const auto& c : node->_components) {
            // Only components that were told OnEnable are told OnDisable, which keeps the two
            // hooks paired.
            if (!c->IsAlive() || !c->_enabledNotified) continue;
            c->_enabledNotified = false;
            World::Call(c.get(), &Component::OnDisable, "OnDisable");
        }
    }
    for (GameObject* node : subtree) {
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component* c = node->_components[i].get();
            if (!c->IsAlive()) continue;
            c->StopAllRoutines();
            World::Call(c, &Component::OnDestroy, "OnDestroy");
        }
    }
    World& world = World::Instance();
    for (GameObject* node : subtree) {
        for (const auto& c : node->_components) {
            if (!c->IsAlive()) continue;
            c->EndLifetime();
            world.Unregister(c.get());
        }
        // A hook may already have destroyed a lower node with DestroyImmediate; the check keeps
        // that node from being counted off twice.
        if (node->IsAlive()) {
            node->EndLifetime();
            --world._liveObjects;
        }
    }
}

void GameObject::MarkPersistent() {
    World::Instance().MovePersistent(root());
}

// The persistent list holds roots, so the question is put to the topmost node.
bool GameObject::IsPersistent() const {
    const GameObject* top = this;
    while (top->_parent)
        top = top->_parent;
    const auto& roots = World::Instance()._persistentRoots;
    return std::any_of(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == top; });
}

GameObject* GameObject::root() {
    GameObject* top = this;
    while (top->_parent)
        top = top->_parent;
    return top;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == _parent || newParent == this || !IsAlive()) return;
    // Refuses a cycle, which would cut the subtree off from every root. With A/B/C, moving A under
    // C walks C, B, A and stops at A.
    for (GameObject* p = newParent; p; p = p->_parent) {
        if (p == this) {
            Log::Error("SetParent: '{}' cannot become a child of its own descendant", _name);
            return;
        }
    }
    // Placement and activity are read before the relinking, because both depend on the old parent.
    const Vector3 worldPosition = _transform.position();
    const Vector3 worldScale = _transform.lossyScale();
    const bool wasActive = activeInHierarchy();
    World& world = World::Instance();

    // Owns this node while it is in neither list; without it, erasing the old slot would delete
    // the object.
    std::unique_ptr<GameObject> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = world.TakeRoot(this);
    }
    _parent = newParent;
    if (newParent) {
        newParent->_children.push_back(std::move(self));
    } else {
        world.AddRoot(std::move(self));
    }
    if (keepWorld) {
        _transform.SetPosition(worldPosition);
        const Vector3 parentScale =
            newParent ? newParent->transform().lossyScale() : Vector3::one();
        // The local scale is the world scale divided by the parent's: 6 under a parent of 2 gives
        // 3. On an axis where the parent is 0 the world value is kept, which avoids a division by
        // zero.
        const auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        _transform.SetLocalScale({div(worldScale.x, parentScale.x),
                                  div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }
    // Runs after _parent is set, since it reads the new parent's flag. Hooks are sent only if the
    // move changed the activity, for example from an active parent to an inactive one.
    RefreshActivity();
    NotifyActivation(wasActive);
}

GameObject* GameObject::child(size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : _children) {
        // A destroyed child that is still in the list is passed over, so a live one with the same
        // name can be found.
        if (c->IsAlive() && c->_name == name) return c.get();
    }
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* node = this;
    // "Top/Coin" finds "Top", leaves "Coin", then takes that whole as no slash remains. A missing
    // name gives null and ends the loop; an empty path gives this node.
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        node = node->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

size_t GameObject::GetSiblingIndex() const {
    if (!_parent) {
        const auto roots = World::Instance().Roots();
        auto it = std::find(roots.begin(), roots.end(), this);
        return static_cast<size_t>(it - roots.begin());
    }
    const auto& siblings = _parent->_children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    if (!_parent) return;  // root order is creation order
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& c) { return c.get() == this; });
    auto self = std::move(*it);
    siblings.erase(it);
    // Clamped after the removal: with 4 children SetAsLastSibling passes 4, the list is down to 3,
    // and the node goes in at 3, the end.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->_children.size());
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component || !IsAlive()) return nullptr;
    // Set before Register and Awake, because a component reaches its node and transform through
    // this pointer.
    component->_gameObject = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    // A remembered null for this type would otherwise hide the new component from GetComponent.
    ForgetComponentLookups();
    World& world = World::Instance();
    world.Register(raw);
    // While a template is being built Awake is put off, so that it can find nodes and components
    // that are added later.
    if (world._buildDepth > 0) {
        world._pendingAwake.push_back(raw);
    } else {
        world.AwakeAndEnable(raw);
    }
    return raw;
}

}  // namespace engine
