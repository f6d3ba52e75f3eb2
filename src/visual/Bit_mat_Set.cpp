/*
 * Start collects the renderers' materials once and Update writes this object's current position
 * and up vector to them, so a renderer added to the list after Start is not picked up.
 */
#include "visual/Bit_mat_Set.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vector4.h"

namespace Tezmo {

void Bit_mat_Set::Start() {
    for (const auto& renderer : skinmeshs) {
        if (engine::SpriteRenderer* sprite = renderer.Get())
            materials.push_back(sprite->material());
    }
}

void Bit_mat_Set::Update() {
    const engine::Vector4 position = engine::Vector4::From(transform().position());
    const engine::Vector4 direction = engine::Vector4::From(transform().up());
    for (const auto& each : materials) {
        // Start stores a sprite's material even when it is null.
        if (!each) continue;
        each->SetVector(kPosition, position);
        each->SetVector(kDirection, direction);
    }
}

}  // namespace Tezmo
