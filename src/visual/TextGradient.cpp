/*
 * Recolours a label's vertices through a hook on the label. Awake registers ModifyMesh as the
 * vertex modifier; when called, it turns each vertex's place along the axis into a gradient
 * position, and BlendColor merges the resulting colour with the vertex's own. OnDestroy takes the
 * hook off again.
 */
#include "visual/TextGradient.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace Tezmo {

void TextGradient::Awake() {
    _label = GetComponent<engine::Text>();
    if (!_label) {
        engine::Log::Warning("TextGradient on '{}': no label", gameObject().name());
        return;
    }
    // The lambda holds a bare this pointer, so the modifier must not outlive the component;
    // OnDestroy clears it for that reason.
    _label->SetVertexModifier(
        [this](std::vector<engine::UiVertex>& vertices) { ModifyMesh(vertices); });
}

void TextGradient::OnDestroy() {
    if (engine::Text* label = _label.Get()) label->ClearVertexModifier();
}

void TextGradient::ModifyMesh(std::vector<engine::UiVertex>& vertices) const {
    if (!isActiveAndEnabled() || vertices.empty()) return;
    if (_gradientType != GradientType::Horizontal && _gradientType != GradientType::Vertical)
        return;
    const bool horizontal = _gradientType == GradientType::Horizontal;
    const auto axis = [horizontal](const engine::UiVertex& v) {
        return horizontal ? v.position.x : v.position.y;
    };
    const auto [lo, hi] =
        std::minmax_element(vertices.begin(), vertices.end(),
                            [&axis](const engine::UiVertex& a, const engine::UiVertex& b) {
                                return axis(a) < axis(b);
                            });
    const float min = axis(*lo);
    const float range = axis(*hi) - min;
    // For text from x = 10 to 50 with an offset of 0.25, a vertex at 30 gets t = 0.5 - 0.25 =
    // 0.25. Positions pushed outside the keys take the nearest end colour in Evaluate.
    for (engine::UiVertex& vertex : vertices) {
        // A text with no extent on the axis has nothing to spread over: the start colour holds.
        const float t = range > 0.0f ? (axis(vertex) - min) / range - _offset : 0.0f;
        const engine::ColorF g = _effectGradient.Evaluate(t);
        vertex.color = BlendColor(engine::ColorF::FromColor(vertex.color), g).ToColor();
    }
}

engine::ColorF TextGradient::BlendColor(engine::ColorF colorA, engine::ColorF colorB) const {
    switch (_blendMode) {
        case GradientBlend::Add:
            return {colorA.r + colorB.r, colorA.g + colorB.g, colorA.b + colorB.b,
                    colorA.a + colorB.a};
        case GradientBlend::Multiply:
            return colorA * colorB;
        // Override and unknown modes replace the vertex colour, alpha included.
        default:
            return colorB;
    }
}

}  // namespace Tezmo
