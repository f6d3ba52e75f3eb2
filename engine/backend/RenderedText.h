#pragma once

#include <memory>

#include "engine/backend/TextMetrics.h"
#include "engine/backend/Texture.h"

namespace engine {

// A text set into a texture: texture is metrics.width x metrics.height pixels, or null for
// text that draws nothing (empty, or no usable font).
struct RenderedText {
    std::shared_ptr<Texture> texture;
    TextMetrics metrics;
};

}  // namespace engine
