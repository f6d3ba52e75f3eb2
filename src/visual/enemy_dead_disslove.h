#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Material;
}  // namespace engine

namespace Tezmo {

// Fades a dead actor out: after `delaytimle` seconds of game time, the "_dissolve" of the
// first material of every sprite below the object falls linearly from 1 to 0 over
// `dissolveTime` seconds and stays at 0. A dissolve time of 0 or less goes to 0 at once.
//
// Template fields ("enemy_dead_disslove"): "dissolveTime", "delaytimle" (float seconds).
class enemy_dead_disslove : public engine::Component {
public:
    static constexpr const char* kDissolve = "_dissolve";

    float dissolveTime = 1.5f;
    float delaytimle = 1.0f;
    bool start = false;
    std::vector<std::shared_ptr<engine::Material>> material;
    float timer = 0.0f;

    void StartDissolve();
    // The dissolve after `timer` seconds of fade out of `dissolveTime`.
    static float DissolveAt(float timer, float dissolveTime);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine StartAfterDelay();
};

}  // namespace Tezmo
