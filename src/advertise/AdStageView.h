#pragma once

#include "engine/backend/PlatformEvents.h"

namespace engine {
class RenderDevice;
class TextRasterizer;
}  // namespace engine

namespace Tezmo {

// Shows what the simulated ad networks have on screen (a full-screen video with its
// countdown and close button, banner strips) and lets the player answer them. On a phone
// the vendor SDKs draw these themselves.
class AdStageView {
public:
    explicit AdStageView(bool headless);

    // Advances the networks' stage by `unscaledDelta` and hands it the pointer. Returns true
    // when the press belonged to an ad, so the game must not see it. While the player looks
    // away (`away`) the stage stands still: a video plays on only while it can be watched, as
    // the vendors' players do.
    bool Step(float unscaledDelta, bool away, const engine::PointerState& pointer, int outputWidth,
              int outputHeight);
    void Draw(engine::RenderDevice& device, engine::TextRasterizer& text) const;

private:
    bool _pointerOwned = false;  // a press that began on an ad stays with it until release
};

}  // namespace Tezmo
