/*
 * Turns node-space geometry into draw calls on the device. Points go through the node's matrix to
 * canvas space and then through the viewport to the output. DrawQuad sends axis-aligned rectangles
 * to FillRect or Draw and hands rotated ones to DrawMesh as two triangles. The draw methods do not
 * apply the group alpha, so a caller has to put it into the tint or vertex colours. The device and
 * the white texture are held by reference and must outlive the context.
 */
#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <vector>

#include "engine/backend/RenderDevice.h"
#include "engine/ui/Canvas.h"

namespace engine {

UiDrawContext::UiDrawContext(RenderDevice& device, TextRasterizer* text, const RectF& viewport,
                             const Texture& white)
    : _device(device),
      _text(text),
      _viewport(viewport),
      _scale(Canvas::ScaleFor(viewport)),
      _white(white) {}

Vector2 UiDrawContext::ToScreen(const UiMatrix& matrix, Vector2 local) const {
    return Canvas::CanvasToScreen(matrix.Apply(local), _viewport);
}

void UiDrawContext::DrawQuad(const Texture* texture, const UiMatrix& matrix, Vector2 min,
                             Vector2 size, const RectF& uv, Color tint) const {
    if (size.x <= 0.0f || size.y <= 0.0f || tint.a == 0) return;
    const Texture& tex = texture ? *texture : _white;
    const Vector2 lo = ToScreen(matrix, min);                               // bottom-left
    const Vector2 hi = ToScreen(matrix, {min.x + size.x, min.y + size.y});  // top-right
    if (matrix.IsAxisAligned() && !texture) {
        // A plain fill; scaling a one-pixel texture would lose thin clipped slivers.
        _device.FillRect({std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
                          std::abs(hi.y - lo.y)},
                         tint);
        return;
    }
    if (matrix.IsAxisAligned()) {
        DrawOptions options;
        options.tint = tint;
        // `dst` has no negative sizes, so mirroring is passed on as flips. Output y grows
        // downwards: an upright quad has, for example, lo.y 300 and hi.y 200.
        options.flipX = hi.x < lo.x;
        options.flipY = hi.y > lo.y;
        const RectF dst{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
                        std::abs(hi.y - lo.y)};
        // Fractions become texels: uv.x 0.5 and uv.w 0.25 on a texture 64 wide give x 32 and width
        // 16.
        const RectF src{uv.x * tex.Width(), uv.y * tex.Height(), uv.w * tex.Width(),
                        uv.h * tex.Height()};
        _device.Draw(tex, src, dst, options);
        return;
    }
    // Node y points up while v starts at the top, so the bottom corners take uv.y + uv.h.
    const Vertex corners[4] = {
        {min, tint, {uv.x, uv.y + uv.h}},
        {{min.x + size.x, min.y}, tint, {uv.x + uv.w, uv.y + uv.h}},
        {{min.x + size.x, min.y + size.y}, tint, {uv.x + uv.w, uv.y}},
        {{min.x, min.y + size.y}, tint, {uv.x, uv.y}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawMesh(&tex, matrix, corners, indices);
}

void UiDrawContext::DrawMesh(const Texture* texture, const UiMatrix& matrix,
                             std::span<const Vertex> local, std::span<const int> indices) const {
    if (local.empty() || indices.empty()) return;
    // The input is a read-only view, so the positions are mapped in a copy.
    std::vector<Vertex> screen(local.begin(), local.end());
    for (Vertex& v : screen)
        v.position = ToScreen(matrix, v.position);
    _device.DrawTriangles(texture ? texture : &_white, screen, indices);
}

}  // namespace engine
