#include "advertise/AdStageView.h"

#include <cmath>
#include <string>

#include "engine/backend/RenderDevice.h"
#include "engine/backend/TextRasterizer.h"
#include "sdk/sim/AdRuntime.h"

namespace Tezmo {

namespace {

constexpr engine::Color kVideoBackdrop{12, 10, 20, 235};
constexpr engine::Color kBannerFill{250, 246, 230, 255};
constexpr engine::Color kBannerEdge{255, 184, 77, 255};
constexpr engine::Color kButton{240, 84, 84, 255};
constexpr engine::Color kText{255, 255, 255, 255};
constexpr engine::Color kDarkText{60, 50, 80, 255};

engine::RectF ToRect(const sdk::sim::Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

// Centres the text in the box both ways: a 120 wide text in a box at x 100 with width 200 starts
// at 140. Text higher than the box runs over equally above and below. Without a texture nothing is
// drawn.
void DrawLabel(engine::RenderDevice& device, engine::TextRasterizer& text, const std::string& label,
               engine::RectF box, int size, engine::Color color) {
    engine::TextStyle style;
    style.pixelSize = size;
    style.color = color;
    style.align = engine::TextAlign::Center;
    style.wrapWidth = static_cast<int>(box.w);
    const auto rendered = text.Render(label, style);
    if (!rendered.texture) return;
    const float w = static_cast<float>(rendered.metrics.width);
    const float h = static_cast<float>(rendered.metrics.height);
    device.Draw(*rendered.texture, {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h});
}

}  // namespace

AdStageView::AdStageView(bool headless) {
    sdk::sim::AdRuntime::Instance().Stage().SetAutoClose(headless);
}

bool AdStageView::Step(float unscaledDelta, bool away, const engine::PointerState& pointer,
                       int outputWidth, int outputHeight) {
    auto& stage = sdk::sim::AdRuntime::Instance().Stage();
    // A phone-like density: 160 dpi per 960 output pixels of height, at least 160.
    stage.SetScreen(outputWidth, outputHeight, std::max(160.0f, 160.0f * outputHeight / 960.0f));
    if (!away) stage.Advance(unscaledDelta);
    if (_pointerOwned) {
        if (!pointer.held) _pointerOwned = false;
        return true;
    }
    if (!pointer.pressedThisFrame) return false;
    const auto snapshot = stage.Snapshot();
    const int x = static_cast<int>(pointer.position.x);
    const int y = static_cast<int>(pointer.position.y);
    if (snapshot.video) {
        const auto& close = snapshot.video->closeButton;
        if (close && close->Contains(x, y)) {
            stage.ClickClose();
        } else {
            stage.ClickVideo();
        }
        _pointerOwned = pointer.held;
        return true;
    }
    for (const auto& banner : snapshot.banners) {
        if (banner.dislikeButton && banner.dislikeButton->Contains(x, y)) {
            stage.Dislike(banner.id);
        } else if (banner.rect.Contains(x, y)) {
            stage.ClickBanner(banner.id);
        } else {
            continue;
        }
        _pointerOwned = pointer.held;
        return true;
    }
    return false;
}

void AdStageView::Draw(engine::RenderDevice& device, engine::TextRasterizer& text) const {
    const auto snapshot = sdk::sim::AdRuntime::Instance().Stage().Snapshot();
    for (const auto& banner : snapshot.banners) {
        const engine::RectF r = ToRect(banner.rect);
        device.FillRect(r, kBannerEdge);
        // Insetting by 3 on each side leaves the edge colour as a border, hence 6 off the width
        // and height.
        device.FillRect({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, kBannerFill);
        // Creatives are shown counting from one. The text takes 30% of the strip's height, but at
        // least 12: a height of 100 gives 30, and 30 would give 9, so 12 is used.
        DrawLabel(device, text,
                  "AD · " + banner.network + " #" + std::to_string(banner.creative + 1), r,
                  std::max(12, static_cast<int>(r.h * 0.3f)), kDarkText);
        if (banner.dislikeButton) {
            const engine::RectF d = ToRect(*banner.dislikeButton);
            device.FillRect(d, kButton);
            DrawLabel(device, text, "×", d, std::max(10, static_cast<int>(d.h * 0.7f)), kText);
        }
    }
    if (!snapshot.video) return;
    const auto& video = *snapshot.video;
    const engine::RectF screen{0, 0, static_cast<float>(device.OutputWidth()),
                               static_cast<float>(device.OutputHeight())};
    device.FillRect(screen, kVideoBackdrop);
    const int size = std::max(14, device.OutputHeight() / 30);
    DrawLabel(device, text, "Rewarded video · " + video.network,
              {0, screen.h * 0.35f, screen.w, size * 2.0f}, size, kText);
    // Rounded up, so 4.2 seconds show as "5 s" and the reward text appears only once no time
    // remains.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, video.remainingSeconds)));
    DrawLabel(device, text, seconds > 0 ? std::to_string(seconds) + " s" : "Reward earned",
              {0, screen.h * 0.45f, screen.w, size * 3.0f}, size * 2, kBannerEdge);
    if (video.closeButton) {
        const engine::RectF c = ToRect(*video.closeButton);
        device.FillRect(c, kButton);
        DrawLabel(device, text, "×", c, std::max(12, static_cast<int>(c.h * 0.7f)), kText);
    }
}

}  // namespace Tezmo
