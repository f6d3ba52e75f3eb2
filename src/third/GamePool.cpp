/*
 * Keeps idle instances of one template under a container object and hands them out again, making a
 * new one when none is idle. A routine fills the pool one instance per frame after construction.
 * The timed GetObject attaches an AutoRecover that calls ReturnObject when the time is up, while
 * untimed instances must be returned by the caller.
 */
#include "third/GamePool.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/CoroutineRunner.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "third/AutoRecover.h"

namespace Tezmo {

namespace {

// The container is named as the template's root node, or after the path's last part.
std::string container_name(const ResourcesManager::Template& prefab, std::string_view path) {
    if (prefab) {
        const auto name = prefab->find("name");
        if (name != prefab->end() && name->is_string()) return name->get<std::string>();
    }
    // For "effect/boom" this gives "boom"; a path without a slash is used whole.
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

GamePool::GamePool(std::string_view path, int size)
    : _prefab(ResourcesManager::Instance().LoadPrefab(path)), _initialSize(size) {
    _container = engine::GameObject::Create(container_name(_prefab, path));
    if (!_prefab) {
        // The pool stays usable without a template, but GetObject then returns null.
        engine::Log::Info(">>>>> prefab is null, please check object");
        return;
    }
    _prefillRoutine = CoroutineRunner::Instance()->StartRoutine(prefill());
}

GamePool::~GamePool() {
    // The routine runs on a shared runner and uses this pool's members, so it must not outlive the
    // pool.
    engine::RoutineRunner::Instance().Stop(_prefillRoutine);
}

engine::GameObject* GamePool::GetObject() {
    engine::GameObject* obj = pop_idle();
    if (!obj) obj = CreateInstance();
    if (!obj) return nullptr;
    obj->SetActive(true);
    return obj;
}

engine::GameObject* GamePool::GetObject(float time) {
    engine::GameObject* obj = GetObject();
    if (!obj) return nullptr;
    auto* recover = obj->GetComponent<AutoRecover>();
    // The component stays on the instance, so later takings reuse it.
    if (!recover) recover = obj->AddComponent<AutoRecover>();
    recover->Init(this);
    recover->StartUp(time);
    return obj;
}

engine::GameObject* GamePool::CreateInstance() {
    if (!_prefab || !_container) return nullptr;
    return engine::Templates::Instance().Instantiate(_prefab, *_prefab, _container.Get(), true);
}

void GamePool::ReturnObject(engine::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    obj->SetActive(false);
    if (!_container) {
        // The scene that held the pool is gone; nothing is left to keep the instance in.
        engine::GameObject::Destroy(obj);
        return;
    }
    obj->SetParent(_container.Get());
    obj->transform().SetLocalPosition(engine::Vector3::zero());
    // Returning an instance twice, say by hand and then by its timer, must not list it twice, or
    // two callers could be given the same object.
    if (!is_idle(obj)) instances.emplace_back(obj);
}

// Destroys idle instances only; those in use are untouched.
void GamePool::Release() {
    while (engine::GameObject* obj = pop_idle()) {
        // An instance returned by hand may still have a timer pending, which is cancelled here.
        if (auto* recover = obj->GetComponent<AutoRecover>()) recover->Release();
        engine::GameObject::Destroy(obj);
    }
}

size_t GamePool::IdleCount() const {
    return static_cast<size_t>(
        std::count_if(instances.begin(), instances.end(), [](const auto& ref) { return ref; }));
}

engine::Routine GamePool::prefill() {
    for (int i = 0; i < _initialSize; ++i) {
        if (engine::GameObject* obj = CreateInstance()) {
            obj->SetActive(false);
            instances.emplace_back(obj);
        }
        // Spreads the cost over frames. Objects taken meanwhile do not shorten the fill: with size
        // 5, five creations are still attempted.
        co_await engine::NextFrame{};
    }
}

// Takes from the back, so the instance returned last is reused first.
engine::GameObject* GamePool::pop_idle() {
    // Instances destroyed by someone else while idle are skipped.
    while (!instances.empty()) {
        engine::GameObject* obj = instances.back().Get();
        instances.pop_back();
        if (obj) return obj;
    }
    return nullptr;
}

bool GamePool::is_idle(const engine::GameObject* obj) const {
    return std::any_of(instances.begin(), instances.end(),
                       [obj](const auto& ref) { return ref.Get() == obj; });
}

}  // namespace Tezmo
