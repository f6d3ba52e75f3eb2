#include "ScreenBackdrop.h"

#include <algorithm>

#include "engine/platform/Paths.h"

namespace Tezmo {

namespace {

constexpr const char* kPicture = "Texture/background/home_bg.svg";
// Dark enough that the column reads as the game and the rest as its surround.
constexpr engine::Color kDim{90, 86, 110, 255};

// The rectangle of an image of `w` x `h` scaled evenly to cover `output`, centred.
engine::RectF Cover(float w, float h, float outputW, float outputH) {
    const float scale = std::max(outputW / w, outputH / h);
    return {(outputW - w * scale) / 2, (outputH - h * scale) / 2, w * scale, h * scale};
}

}  // namespace

std::shared_ptr<engine::Texture> ScreenBackdrop::texture(engine::RenderDevice& device) {
    if (_loadedFor == &device) return _texture;
    _loadedFor = &device;
    _texture.reset();
    if (const auto file = engine::Paths::FindResource(kPicture))
        _texture = device.LoadTexture(*file);
    return _texture;
}

void ScreenBackdrop::Draw(engine::RenderDevice& device) {
    const float outputW = static_cast<float>(device.OutputWidth());
    const float outputH = static_cast<float>(device.OutputHeight());
    const engine::RectF column = device.Viewport();
    if (column.Empty() || (column.w >= outputW && column.h >= outputH)) return;
    const auto picture = texture(device);
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return;
    device.Draw(*picture,
                Cover(static_cast<float>(picture->Width()), static_cast<float>(picture->Height()),
                      outputW, outputH),
                {.tint = kDim});
}

}  // namespace Tezmo
