#pragma once

#include <mutex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace Tezmo {

// A scene component of which there is one instance, found or made on first use and
// kept across scene loads. T names itself with `static constexpr const char* TypeName`
// (short) and `TypeFullName` (qualified, as the object's name shows it).
template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        std::lock_guard lock(_lock);
        if (_instance) return _instance.Get();
        _instance = engine::World::Instance().FindObjectOfType<T>(true);
        if (!_instance) {
            auto* node = engine::GameObject::Create("MonoSingleton");
            T* made = node->AddComponent<T>();
            _instance = made;
            // The log below promises it: a made instance outlives scene loads, also when an
            // earlier instance was destroyed after the class was first initialised.
            node->MarkPersistent();
            node->SetName(std::string(T::TypeFullName) + "(Singleton) ");
            engine::Log::Info(
                "[Singleton] An instance of {} is needed in the scene, so '{}'was created with "
                "DontDestroyOnLoad.",
                T::TypeFullName, node->name());
        } else {
            engine::Log::Info("[Singleton] Using instance already created: {}",
                              _instance->gameObject().name());
        }
        if (!_isInitialized) {
            _isInitialized = true;
            _instance->Init();
        }
        return _instance.Get();
    }

protected:
    virtual void Init() {}

    // Creation: the first instance wins; a later one destroys itself at once.
    void Awake() override {
        std::lock_guard lock(_lock);
        T* self = static_cast<T*>(this);
        if (!_instance) {
            _instance = self;
        } else if (_instance.Get() != self) {
            engine::Log::Error("Another instance of {} is already exist! Destroying self...",
                               T::TypeName);
            engine::GameObject::DestroyImmediate(this);
            return;
        }
        if (_isInitialized) return;
        gameObject().MarkPersistent();
        _isInitialized = true;
        _instance->Init();
    }

    // Only the instance itself clears the slot: destroying a duplicate must not orphan it.
    void OnDestroy() override {
        std::lock_guard lock(_lock);
        if (_instance.Raw() == static_cast<T*>(this)) _instance = nullptr;
    }

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool _isInitialized = false;
};

}  // namespace Tezmo
