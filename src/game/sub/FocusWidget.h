#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/GameEnums.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Tezmo {

// Switches a brick between its normal, highlighted and dimmed look while a chain is dragged.
// The normal look is whatever material each renderer had when the widget was created.
class FocusWidget : public engine::Component {
public:
    static constexpr float kPulseScale = 1.6f;
    static constexpr float kPulseSeconds = 0.2f;

    // Taken into the chain: the highlight material and a short scale pulse.
    void Focus();
    // Out of reach of the chain end.
    void Invisibility();
    // Back to the materials the renderers were created with.
    void Restore();

    FocusStatus Status() const { return _status; }

    // The renderers to recolour; their current materials become the normal look.
    void SetRenders(std::vector<engine::Renderer*> renders);
    void SetFocusMaterial(std::shared_ptr<engine::Material> material);
    void SetInvisibilityMaterial(std::shared_ptr<engine::Material> material);

protected:
    void Awake() override;

private:
    // Remembers every renderer's current material as its normal look.
    void capture_materials();
    void set_materials(const std::shared_ptr<engine::Material>& material);
    static void show(engine::Renderer* renderer, const std::shared_ptr<engine::Material>& material);
    void pulse();

    std::vector<engine::Ref<engine::Renderer>> _renders;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    std::shared_ptr<engine::Material> _focusMaterial;
    std::shared_ptr<engine::Material> _invisibilityMaterial;
    FocusStatus _status = FocusStatus::Normal;
};

}  // namespace Tezmo
