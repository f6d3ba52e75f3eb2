#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace Tezmo {

// The bullet component of a pooled bullet effect. A template that lacks it gets one the
// first time it is fired, and keeps it in its pool from then on.
class BulletComponent {
public:
    BulletComponent() = delete;

    // Null, logged, for a null bullet object.
    template <class T>
    static T* On(engine::GameObject* bullet) {
        if (!bullet) {
            engine::Log::Warning("bullet: the effect pool gave no bullet");
            return nullptr;
        }
        if (T* existing = bullet->GetComponent<T>()) return existing;
        return bullet->AddComponent<T>();
    }
};

}  // namespace Tezmo
