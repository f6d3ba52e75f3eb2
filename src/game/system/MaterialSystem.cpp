/*
 * Holds a private copy of the attack-warning material and fades its alpha up and down by a chain
 * of tweens, each starting the next, until stop_pulse kills them.
 */
#include "game/system/MaterialSystem.h"

#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/tween/Tween.h"

namespace Tezmo {

void MaterialSystem::Init() {
    // Others may still share the old copy, so dropping our pointer alone need not end its pulse.
    stop_pulse();
    _atkWarting.reset();
    const auto shared = engine::MaterialLibrary::Instance().Load(AtkMaterialPath);
    if (!shared) {
        engine::Log::Error("MaterialSystem: no material {}", AtkMaterialPath);
        return;
    }
    // Cloning keeps the alpha changes out of the library's material.
    _atkWarting = shared->Clone();
    pulse(*_atkWarting, 0.0f);
}

void MaterialSystem::OnRelease() {
    stop_pulse();
    _atkWarting.reset();
}

void MaterialSystem::pulse(engine::Material& material, float targetAlpha) {
    // The tween belongs to the material: once the material is gone, nothing is called again.
    engine::Material* target = &material;
    engine::Tween::Float(
        material, [target] { return target->color().a; },
        [target](float alpha) {
            engine::ColorF color = target->color();
            color.a = alpha;
            target->SetColor(color);
        },
        targetAlpha, PulseHalfPeriod)
        .OnComplete([target, targetAlpha] { pulse(*target, 1.0f - targetAlpha); });
}

void MaterialSystem::stop_pulse() {
    if (_atkWarting) engine::Tween::KillTweensOf(*_atkWarting);
}

}  // namespace Tezmo
