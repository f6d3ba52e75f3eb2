#pragma once

#include <memory>

#include "common/Singleton.h"

namespace engine {
class Material;
}  // namespace engine

namespace Tezmo {

// Keeps the one material that every attack-warning indicator of the board shares, so that
// they all pulse in step: its main colour's alpha goes 1 -> 0 -> 1 ... with a 2 s period.
class MaterialSystem : public Singleton<MaterialSystem> {
    friend class Singleton<MaterialSystem>;

public:
    static constexpr const char* AtkMaterialPath = "Material/atk";
    // Seconds of one half of the pulse (full to clear, or back).
    static constexpr float PulseHalfPeriod = 1.0f;

    // A fresh copy of "Material/atk", pulsing from its opacity towards 0. The previous copy,
    // if any, stops pulsing (indicators made after this use the new one).
    void Init() override;
    // Stops the pulse and forgets the material.
    void OnRelease() override;

    const std::shared_ptr<engine::Material>& AtkWarting() const { return _atkWarting; }

private:
    MaterialSystem() = default;

    static void pulse(engine::Material& material, float targetAlpha);
    void stop_pulse();

    std::shared_ptr<engine::Material> _atkWarting;
};

}  // namespace Tezmo
