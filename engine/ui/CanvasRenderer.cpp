/*
 * Turns the list built by UiDrawList into device calls, one Draw per graphic in list order. Render
 * sets the clip and the group alpha ahead of each graphic and removes the clip at the end. A white
 * 1 x 1 texture is kept between frames and handed to the draw context.
 */
#include "engine/ui/CanvasRenderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <optional>

#include "engine/backend/RenderDevice.h"
#include "engine/backend/Texture.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

// Pixels outside `viewport` are letterbox; nothing of the canvas goes there.
RectF ClipTo(const std::optional<RectF>& clip, const RectF& viewport) {
    if (!clip) return viewport;
    const float x0 = std::max(clip->x, viewport.x);
    const float y0 = std::max(clip->y, viewport.y);
    const float x1 = std::min(clip->Right(), viewport.Right());
    const float y1 = std::min(clip->Bottom(), viewport.Bottom());
    // Rectangles that do not meet give x1 below x0, so the size is held at 0: a clip of x 0..100
    // against a viewport of x 200..800 has width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

CanvasRenderer::CanvasRenderer() = default;
CanvasRenderer::~CanvasRenderer() = default;

const Texture& CanvasRenderer::WhiteFor(RenderDevice& device) {
    // The texture comes from one device, so drawing with another device makes a new one.
    if (!_white || _whiteDevice != &device) {
        static constexpr std::array<uint8_t, 4> kWhitePixel{255, 255, 255, 255};
        _white = device.CreateTexture(1, 1, kWhitePixel);
        _whiteDevice = &device;
    }
    return *_white;
}

void CanvasRenderer::Render(RenderDevice& device) {
    _drawn = 0;
    const RectF viewport = device.Viewport();
    if (viewport.Empty()) return;
    const auto items = UiDrawList::Build(viewport);
    if (items.empty()) return;
    UiDrawContext context(device, Graphics::Text(), viewport, WhiteFor(device));
    std::optional<RectF> currentClip;
    for (const auto& item : items) {
        const RectF clip = ClipTo(item.clip, viewport);
        if (clip.Empty()) continue;
        // Items in a row with the same clip need only one SetClip.
        if (!currentClip || !(*currentClip == clip)) {
            device.SetClip(clip);
            currentClip = clip;
        }
        context.SetGroupAlpha(item.alpha);
        // A graphic that throws a std::exception is logged and not counted; the others are still
        // drawn and the clip is still reset below.
        try {
            item.graphic->Draw(context);
            ++_drawn;
        } catch (const std::exception& e) {
            Log::Error("ui: drawing '{}' failed: {}", item.graphic->name(), e.what());
        }
    }
    device.SetClip(std::nullopt);
}

}  // namespace engine
