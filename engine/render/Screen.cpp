#include "engine/render/Screen.h"

#include <cmath>

#include "engine/backend/Letterbox.h"
#include "engine/backend/RenderDevice.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {

struct FallbackSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

FallbackSize& Fallback() {
    // Built on first use, so it is ready even when called during static initialisation.
    static FallbackSize size;
    return size;
}

}  // namespace

int Screen::outputWidth() {
    const RenderDevice* device = Graphics::Device();
    return device ? device->OutputWidth() : Fallback().width;
}

int Screen::outputHeight() {
    const RenderDevice* device = Graphics::Device();
    return device ? device->OutputHeight() : Fallback().height;
}

RectF Screen::viewport() {
    return PortraitViewport(outputWidth(), outputHeight());
}

int Screen::width() {
    // lround takes 607.5 to 608, where a plain cast would cut it to 607.
    return static_cast<int>(std::lround(viewport().w));
}
int Screen::height() {
    return static_cast<int>(std::lround(viewport().h));
}

void Screen::SetFallbackOutputSize(int width, int height) {
    Fallback() = {width, height};
}

}  // namespace engine
