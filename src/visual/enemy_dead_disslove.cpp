/*
 * Start gathers the materials and launches the delay routine, whose only effect is to set a flag;
 * from then on Update advances the timer and writes the dissolve value every frame.
 */
#include "visual/enemy_dead_disslove.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Tezmo {

float enemy_dead_disslove::DissolveAt(float timer, float dissolveTime) {
    if (dissolveTime <= 0.0f) return 0.0f;
    // At 0.375 s of 1.5 s the ratio is 0.25 and the dissolve 0.75.
    const float ratio = timer / dissolveTime;
    if (ratio < 0.0f) return 1.0f;
    return 1.0f - std::min(ratio, 1.0f);
}

void enemy_dead_disslove::Start() {
    for (engine::SpriteRenderer* renderer :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
        material.push_back(renderer->material());
    }
    StartRoutine(StartAfterDelay());
}

engine::Routine enemy_dead_disslove::StartAfterDelay() {
    if (delaytimle > 0.0f) co_await engine::WaitForSeconds(delaytimle);
    StartDissolve();
}

void enemy_dead_disslove::StartDissolve() {
    start = true;
}

void enemy_dead_disslove::Update() {
    // The timer stands still until the flag is set, so the delay does not count towards the
    // dissolve.
    if (!start) return;
    timer += engine::Time::deltaTime();
    const float value = DissolveAt(timer, dissolveTime);
    for (const auto& each : material) {
        if (each) each->SetFloat(kDissolve, value);
    }
}

}  // namespace Tezmo
