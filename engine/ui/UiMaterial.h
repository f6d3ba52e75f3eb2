#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backend/Color.h"

namespace engine {

// A material for a UI graphic: a named tint that multiplies the graphic's colour (the locked
// look of a row, a fading highlight). Shared between graphics through std::shared_ptr.
struct UiMaterial {
    std::string name;
    Color color = Color::White();

    float alpha() const { return color.a / 255.0f; }
    void SetAlpha(float a) {
        const float v = std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 1.0f;
        color.a = static_cast<uint8_t>(std::lround(v * 255.0f));
    }
};

}  // namespace engine
