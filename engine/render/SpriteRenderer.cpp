/*
 * Places a sprite's quad in the world and picks its texture. Pivot and pixels per unit shape the
 * local box, whose transformed corners serve both bounds and Render. Render takes the look from
 * the material, gets a whole or dissolved texture from the cache and passes both on to SpriteQuad.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderCache.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {

Bounds BoxAround(const std::array<Vector3, 4>& points) {
    Bounds box{points[0], Vector3::zero()};
    for (size_t i = 1; i < points.size(); ++i)
        box = box.Encapsulate(points[i]);
    return box;
}

}  // namespace

void SpriteRenderer::SetSprite(std::string_view name) {
    _sprite = std::string(name);
    _asset = name.empty() ? nullptr : TextureLibrary::Instance().Find(name);
}

Vector2 SpriteRenderer::nativeSize() const {
    return _asset ? _asset->nativeSize : Vector2{};
}

void SpriteRenderer::SetPixelsPerUnit(float ppu) {
    // localBounds and Render divide by _pixelsPerUnit, so it must stay positive and finite; other
    // values are ignored.
    if (std::isfinite(ppu) && ppu > 0.0f) _pixelsPerUnit = ppu;
}

Bounds SpriteRenderer::localBounds() const {
    const Vector2 size = nativeSize() * (1.0f / _pixelsPerUnit);
    // At 100 pixels per unit a 200 x 100 sprite is 2 x 1 units; pivot (0, 0) puts its centre at
    // (1, 0.5), which leaves the pivot point on the local origin.
    const Vector3 center{(0.5f - _pivot.x) * size.x, (0.5f - _pivot.y) * size.y, 0.0f};
    return {center, {size.x, size.y, 0.0f}};
}

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
    const Bounds local = localBounds();
    const Vector3 lo = local.min(), hi = local.max();
    const Transform& t = transform();
    return {t.TransformPoint({lo.x, lo.y, 0.0f}), t.TransformPoint({hi.x, lo.y, 0.0f}),
            t.TransformPoint({hi.x, hi.y, 0.0f}), t.TransformPoint({lo.x, hi.y, 0.0f})};
}

Bounds SpriteRenderer::bounds() const {
    if (!_asset) return {transform().position(), Vector3::zero()};
    return BoxAround(WorldCorners());
}

void SpriteRenderer::Render(const RenderContext& context) {
    if (!_asset) return;
    const Look look = MaterialLook(_color, BlendMode::Alpha);
    // Dissolve 0.5 gives step 16 of 32. From about 0.984 up it rounds to 32 and the plain sprite
    // is used; below about 0.016 it rounds to 0 and nothing is drawn.
    const int step = static_cast<int>(std::lround(look.dissolve * RenderCache::kDissolveSteps));
    if (look.tint.a <= 0.0f || step <= 0) return;
    const Texture* texture =
        step < RenderCache::kDissolveSteps
            ? context.cache.Dissolved(*_asset, step)
            : context.cache.Sprite(*_asset, context.camera.pixelsPerUnit() / _pixelsPerUnit);
    if (!texture) return;
    SpriteQuad quad;
    quad.corners = WorldCorners();
    for (Vector2& uv : quad.uvs) {
        if (_flipX) uv.x = 1.0f - uv.x;
        if (_flipY) uv.y = 1.0f - uv.y;
    }
    quad.tint = look.tint.ToColor();
    quad.blend = look.blend;
    quad.clip = look.clip;
    quad.Draw(context.device, context.camera, *texture);
}

}  // namespace engine
