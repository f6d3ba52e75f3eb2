#pragma once

#include <utility>
#include <vector>

#include "engine/backend/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiVertex.h"
#include "visual/ColorGradient.h"
#include "visual/GradientBlend.h"
#include "visual/GradientType.h"

namespace engine {
class Text;
}  // namespace engine

namespace Tezmo {

// A colour gradient over the text of the label on its object, left to right (Horizontal) or
// bottom to top (Vertical), blended with the vertex colours.
//
// Template fields ("TextGradient"): "_gradientType" ("Horizontal" | "Vertical" or 0 | 1),
// "_blendMode" ("Override" | "Add" | "Multiply" or 0 | 1 | 2), "_offset" (float),
// "_effectGradient" (list of {"time": 0..1, "color": "#RRGGBB[AA]" or [r, g, b, a] 0..255}).
class TextGradient : public engine::Component {
public:
    GradientType gradientType() const { return _gradientType; }
    void SetGradientType(GradientType type) { _gradientType = type; }
    GradientBlend blendMode() const { return _blendMode; }
    void SetBlendMode(GradientBlend mode) { _blendMode = mode; }
    float offset() const { return _offset; }
    void SetOffset(float offset) { _offset = offset; }
    const ColorGradient& effectGradient() const { return _effectGradient; }
    void SetEffectGradient(ColorGradient gradient) { _effectGradient = std::move(gradient); }

    // Recolours the text's vertices; leaves them as they are while the effect is inactive,
    // for no vertices and for an unknown axis. Vertices that all share one coordinate take t = 0.
    void ModifyMesh(std::vector<engine::UiVertex>& vertices) const;
    engine::ColorF BlendColor(engine::ColorF colorA, engine::ColorF colorB) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GradientType _gradientType = GradientType::Horizontal;
    GradientBlend _blendMode = GradientBlend::Override;
    float _offset = 0.0f;
    ColorGradient _effectGradient;
    engine::Ref<engine::Text> _label;
};

}  // namespace Tezmo
