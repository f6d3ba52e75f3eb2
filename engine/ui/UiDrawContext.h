#pragma once

#include <optional>
#include <span>

#include "engine/backend/Color.h"
#include "engine/backend/RectF.h"
#include "engine/backend/Vertex.h"
#include "engine/core/Math.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class RenderDevice;
class TextRasterizer;
class Texture;

// What a UI graphic draws with during one canvas pass: the device, the text rasteriser
// (null when none is attached), the viewport and the opacity of the graphic's groups.
// Geometry is given in node space and mapped through the node's canvas matrix.
class UiDrawContext {
public:
    UiDrawContext(RenderDevice& device, TextRasterizer* text, const RectF& viewport,
                  const Texture& white);

    RenderDevice& device() const { return _device; }
    TextRasterizer* text() const { return _text; }
    const RectF& viewport() const { return _viewport; }
    // Output pixels per canvas unit.
    float scale() const { return _scale; }
    // Group opacity of the graphic being drawn.
    float groupAlpha() const { return _groupAlpha; }
    void SetGroupAlpha(float alpha) { _groupAlpha = alpha; }

    Vector2 ToScreen(const UiMatrix& matrix, Vector2 local) const;
    // `texture` (white when null) over the node-space rectangle (min, size); `uv` is the part
    // of the texture as fractions, top-left origin.
    void DrawQuad(const Texture* texture, const UiMatrix& matrix, Vector2 min, Vector2 size,
                  const RectF& uv, Color tint) const;
    // Triangles whose vertex positions are node-space points.
    void DrawMesh(const Texture* texture, const UiMatrix& matrix, std::span<const Vertex> local,
                  std::span<const int> indices) const;

private:
    RenderDevice& _device;
    TextRasterizer* _text;
    RectF _viewport;
    float _scale;
    const Texture& _white;
    float _groupAlpha = 1.0f;
};

}  // namespace engine
