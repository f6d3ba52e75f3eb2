/*
 * Swaps the shared materials of a set of renderers between three looks. SetRenders and Awake
 * record what each renderer shows as its normal material; Focus and Invisibility then put one
 * common material on all of them, and Restore puts the recorded ones back. The recording must
 * therefore happen while the normal look is showing.
 */
#include "game/sub/FocusWidget.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Tezmo {

void FocusWidget::Awake() {
    capture_materials();
}

void FocusWidget::capture_materials() {
    _materials.clear();
    for (const auto& render : _renders) {
        engine::Renderer* renderer = render.Get();
        // A missing renderer still takes a null slot, so index i means the same renderer in both
        // lists, as Restore relies on.
        _materials.push_back(renderer ? renderer->sharedMaterial() : nullptr);
    }
    _status = FocusStatus::Normal;
}

void FocusWidget::SetRenders(std::vector<engine::Renderer*> renders) {
    _renders.assign(renders.begin(), renders.end());
    capture_materials();
}

void FocusWidget::SetFocusMaterial(std::shared_ptr<engine::Material> material) {
    _focusMaterial = std::move(material);
}

void FocusWidget::SetInvisibilityMaterial(std::shared_ptr<engine::Material> material) {
    _invisibilityMaterial = std::move(material);
}

void FocusWidget::Focus() {
    set_materials(_focusMaterial);
    if (!_renders.empty()) pulse();
    _status = FocusStatus::HighLight;
}

void FocusWidget::Invisibility() {
    set_materials(_invisibilityMaterial);
    _status = FocusStatus::Invisibility;
}

void FocusWidget::Restore() {
    // Each renderer gets its own recorded material back, unlike set_materials, which gives one to
    // all.
    for (size_t i = 0; i < _renders.size() && i < _materials.size(); ++i)
        show(_renders[i].Get(), _materials[i]);
    _status = FocusStatus::Normal;
}

void FocusWidget::set_materials(const std::shared_ptr<engine::Material>& material) {
    for (const auto& render : _renders)
        show(render.Get(), material);
}

// The board dims or restores every brick on each step of a chain; most already show what
// they are given.
void FocusWidget::show(engine::Renderer* renderer,
                       const std::shared_ptr<engine::Material>& material) {
    if (renderer && renderer->sharedMaterial() != material) renderer->SetSharedMaterial(material);
}

void FocusWidget::pulse() {
    engine::Transform& node = transform();
    // Growth and return take 0.2 s each, so a pulse lasts about 0.4 s. It ends at scale one,
    // whatever scale the node had before.
    engine::Tween::ScaleTo(node, engine::Vector3{kPulseScale, kPulseScale, kPulseScale},
                           kPulseSeconds)
        .OnComplete(
            [&node] { engine::Tween::ScaleTo(node, engine::Vector3::one(), kPulseSeconds); });
}

}  // namespace Tezmo
