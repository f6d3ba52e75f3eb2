/*
 * Draws a tinted rectangle, textured or plain, whole or cut down to a fill amount. Draw settles
 * the tint and the texture, then DrawSimple emits one quad, or DrawFilled emits a cropped quad or
 * passes on to DrawRadial for a triangle fan. Positions are in the node's local space with y up,
 * while texture coordinates have y down; CanvasMatrix places the result on the canvas.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr RectF kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

// The point on the rectangle's border at `angle` radians clockwise from straight up.
Vector2 BorderPoint(Vector2 centre, Vector2 half, float angle) {
    const float dx = std::sin(angle);
    const float dy = std::cos(angle);
    // The ray leaves through the side it meets first, hence the smaller t below. For a direction
    // almost parallel to a pair of sides, t is made huge instead of dividing by nearly 0. With
    // half 50 x 100 and a quarter turn, tx is 50 and ty is huge, so the point lies 50 to the right
    // of the centre.
    const float tx = std::fabs(dx) > 1e-6f ? half.x / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? half.y / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

}  // namespace

void Image::SetFillAmount(float amount) {
    _fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

bool Image::SetNativeSize() {
    const auto native = _texture.NativeSize();
    if (!native) return false;
    rectTransform().SetSize(*native);
    return true;
}

void Image::Draw(UiDrawContext& context) {
    Color tint = DrawColor(context);
    if (_material) tint = UiColor::Multiply(tint, _material->color);
    // Returning here also spares an invisible image the texture fetch.
    if (tint.a == 0) return;
    const Texture* texture =
        _texture.IsSet() ? _texture.Get(context.device(), context.scale()) : nullptr;
    if (_type == ImageType::Filled) {
        DrawFilled(context, texture, tint);
    } else {
        DrawSimple(context, texture, tint);
    }
}

void Image::DrawSimple(UiDrawContext& context, const Texture* texture, Color tint) const {
    const RectTransform& rect = rectTransform();
    Vector2 min = rect.localMin();
    Vector2 size = rect.size();
    if (_preserveAspect && texture && texture->Width() > 0 && texture->Height() > 0) {
        const float aspect = static_cast<float>(texture->Width()) / texture->Height();
        const Vector2 pivot = rect.pivot();
        // A rectangle wider in shape than the texture keeps its height and narrows; otherwise it
        // keeps its width and gets shorter. The pivot shares out the spare room: 300 x 100 with a
        // square texture and pivot x 0.5 gives a width of 100 and moves min.x by 100. The floor on
        // size.y prevents a division by 0.
        if (size.x / std::max(size.y, 1e-6f) > aspect) {
            const float w = size.y * aspect;
            min.x += (size.x - w) * pivot.x;
            size.x = w;
        } else {
            const float h = size.x / aspect;
            min.y += (size.y - h) * pivot.y;
            size.y = h;
        }
    }
    context.DrawQuad(texture, rect.CanvasMatrix(), min, size, kWholeTexture, tint);
}

void Image::DrawFilled(UiDrawContext& context, const Texture* texture, Color tint) const {
    if (_fillAmount <= 0.0f) return;
    const RectTransform& rect = rectTransform();
    const Vector2 min = rect.localMin();
    const Vector2 size = rect.size();
    switch (_fillMethod) {
        case FillMethod::Horizontal:
            // The texture region shrinks with the quad, so the picture is cropped and not
            // squeezed.
            context.DrawQuad(texture, rect.CanvasMatrix(), min, {size.x * _fillAmount, size.y},
                             {0.0f, 0.0f, _fillAmount, 1.0f}, tint);
            return;
        case FillMethod::Vertical:
            // The quad keeps the bottom of the rectangle, and v grows downwards, so the region
            // starts lower: a fill of 0.25 shows v from 0.75 to 1.
            context.DrawQuad(texture, rect.CanvasMatrix(), min, {size.x, size.y * _fillAmount},
                             {0.0f, 1.0f - _fillAmount, 1.0f, _fillAmount}, tint);
            return;
        case FillMethod::Radial360:
            DrawRadial(context, texture, tint, min, size);
            return;
    }
}

void Image::DrawRadial(UiDrawContext& context, const Texture* texture, Color tint, Vector2 min,
                       Vector2 size) const {
    // uvOf divides by the size, so a rectangle without area must stop here.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const Vector2 half{size.x * 0.5f, size.y * 0.5f};
    const Vector2 centre{min.x + half.x, min.y + half.y};
    const float end = _fillAmount * 2.0f * kPi;
    // Break the sweep at the corners so each slice runs along a single edge.
    const float corner = std::atan2(half.x, half.y);
    std::vector<float> angles{0.0f};
    // The corners are listed in rising order, which keeps the border points clockwise. For a
    // square they lie at 45, 135, 225 and 315 degrees; a fill of 0.5 ends at 180, so the angles
    // are 0, 45, 135 and 180.
    for (float a : {corner, kPi - corner, kPi + corner, 2.0f * kPi - corner}) {
        if (a < end) angles.push_back(a);
    }
    angles.push_back(end);
    const auto uvOf = [&](Vector2 p) {
        return Vector2{(p.x - min.x) / size.x, 1.0f - (p.y - min.y) / size.y};
    };
    std::vector<Vertex> vertices{{centre, tint, uvOf(centre)}};
    for (float a : angles) {
        const Vector2 p = BorderPoint(centre, half, a);
        vertices.push_back({p, tint, uvOf(p)});
    }
    std::vector<int> indices;
    // Vertex 0 is the centre, and each triangle joins it to two neighbouring border points. The
    // half-filled square has 5 vertices and so 3 triangles.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    context.DrawMesh(texture, rectTransform().CanvasMatrix(), vertices, indices);
}

}  // namespace engine
