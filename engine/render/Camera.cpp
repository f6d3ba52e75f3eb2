#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

constexpr float kFarAway = 1.0e6f;

}  // namespace

Camera* Camera::main() {
    return Find("MainCamera");
}

Camera* Camera::Find(std::string_view nodeName) {
    GameObject* node = World::Instance().Find(nodeName);
    return node ? node->GetComponent<Camera>() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    auto cameras = World::Instance().FindObjectsOfType<Camera>();
    // The sort must be stable, or cameras of equal depth could change their drawing order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
    return cameras;
}

float Camera::orthographicSize() const {
    if (_matchCanvas) return CanvasScaler::SizeFor(pixelRect()).y * 0.5f;
    return _orthographicSize;
}

RectF Camera::pixelRect() const {
    return Screen::viewport();
}
int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().w));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().h));
}

float Camera::pixelsPerUnit() const {
    const RectF rect = pixelRect();
    const float size = orthographicSize();
    if (rect.Empty() || !(size > 0.0f)) return 0.0f;
    return rect.h / (2.0f * size);
}

Bounds Camera::viewBounds() const {
    const RectF rect = pixelRect();
    const Vector3 eye = transform().position();
    const float halfHeight = orthographicSize();
    const float halfWidth = rect.h > 0.0f ? halfHeight * rect.w / rect.h : 0.0f;
    return Bounds::FromMinMax({eye.x - halfWidth, eye.y - halfHeight, eye.z},
                              {eye.x + halfWidth, eye.y + halfHeight, eye.z + kFarAway});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const RectF rect = pixelRect();
    const float ppu = pixelsPerUnit();
    const Vector3 eye = transform().position();
    // y is subtracted because screen y runs down. With a 720x1280 viewport at the origin, size 6.4
    // and the eye at 0, world (1, 2) lands on (460, 440).
    return {rect.x + rect.w * 0.5f + (world.x - eye.x) * ppu,
            rect.y + rect.h * 0.5f - (world.y - eye.y) * ppu, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const RectF rect = pixelRect();
    const float ppu = pixelsPerUnit();
    const Vector3 eye = transform().position();
    // Without a scale there is nothing to divide by, so each screen point falls on the camera's
    // axis.
    if (ppu <= 0.0f) return {eye.x, eye.y, eye.z + screen.z};
    return {eye.x + (screen.x - rect.x - rect.w * 0.5f) / ppu,
            eye.y - (screen.y - rect.y - rect.h * 0.5f) / ppu, eye.z + screen.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return Ray(ScreenToWorldPoint({screen.x, screen.y, 0.0f}), Vector3::forward());
}

}  // namespace engine
