#pragma once

#include <memory>

#include "engine/backend/Color.h"
#include "engine/backend/RenderDevice.h"

namespace Tezmo {

// What a landscape window (a desktop) shows around the game's portrait column: the home
// background, dimmed, filling the whole output, so the column stands on a picture of the
// game rather than on black. Nothing is drawn when the column fills the output (every
// phone and tablet).
class ScreenBackdrop {
public:
    void Draw(engine::RenderDevice& device);

private:
    std::shared_ptr<engine::Texture> texture(engine::RenderDevice& device);

    engine::RenderDevice* _loadedFor = nullptr;
    std::shared_ptr<engine::Texture> _texture;
};

}  // namespace Tezmo
