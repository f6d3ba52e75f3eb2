/*
 * Keeps a renderer's material, shared or its own copy, and turns its properties into the tint,
 * blend, dissolve and clip plane a subclass draws with.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view kDissolve = "_dissolve";
constexpr std::string_view kClipOrigin = "_o_position";
constexpr std::string_view kClipDirection = "_clip_dir";

}  // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Without this, material() would hand out the new shared material itself, and edits would
    // reach other renderers using it.
    _ownsInstance = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (!_ownsInstance) {
        _material = _material ? _material->Clone() : std::make_shared<Material>();
        _ownsInstance = true;
    }
    return _material;
}

Renderer::Look Renderer::MaterialLook(ColorF base, BlendMode blend) const {
    Look look{base, std::nullopt, 1.0f, blend};
    if (!_material) return look;
    const Material& m = *_material;
    look.tint = base * m.color();
    // The material can only switch additive on; otherwise the caller's blend stands.
    if (m.blend() == BlendMode::Additive) look.blend = BlendMode::Additive;
    if (m.HasFloat(kDissolve)) look.dissolve = std::clamp(m.GetFloat(kDissolve), 0.0f, 1.0f);
    if (m.HasVector(kClipDirection) && m.HasVector(kClipOrigin)) {
        const Vector3 normal = m.GetVector(kClipDirection).xyz();
        // A zero normal defines no plane, so clipping stays off.
        if (normal.Length() > 0.0f) look.clip = ClipPlane{m.GetVector(kClipOrigin).xyz(), normal};
    }
    return look;
}

}  // namespace engine
