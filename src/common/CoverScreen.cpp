#include "common/CoverScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Tezmo {

float CoverScreen::ScaleToCover(float spriteWidth, float spriteHeight, float viewWidth,
                                float viewHeight) {
    if (!(spriteWidth > 0.0f) || !(spriteHeight > 0.0f)) return 1.0f;
    return std::max({1.0f, viewWidth / spriteWidth, viewHeight / spriteHeight});
}

void CoverScreen::Update() {
    const auto* sprite = GetComponent<engine::SpriteRenderer>();
    const engine::Camera* camera = engine::Camera::main();
    if (!sprite || !camera) return;
    if (!(_baseScale > 0.0f)) _baseScale = transform().localScale().x;
    const engine::Vector3 art = sprite->localBounds().size;
    const engine::Vector3 view = camera->viewBounds().size;
    const float scale =
        _baseScale * ScaleToCover(art.x * _baseScale, art.y * _baseScale, view.x, view.y);
    if (scale == transform().localScale().x) return;
    transform().SetLocalScale({scale, scale, transform().localScale().z});
}

}  // namespace Tezmo
