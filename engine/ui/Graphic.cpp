/*
 * Gives drawable components a rectangle on their node from Awake on, and the tint to draw with.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void Graphic::SetAlpha(float alpha) {
    const float a = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
    // Alpha is kept in 8 bits, so it reads back as the nearest step: 0.5 is stored as 128 and read
    // as about 0.502.
    _color.a = static_cast<uint8_t>(std::lround(a * 255.0f));
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
    return UiColor::FadeBy(UiColor::Multiply(_color, _stateTint), context.groupAlpha());
}

}  // namespace engine
