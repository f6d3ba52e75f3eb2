#include "engine/ui/Canvas.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (GameObject* node = gameObject().parent(); node; node = node->parent()) {
        if (node->GetComponent<Canvas>()) return false;
    }
    return true;
}

RectF Canvas::CurrentViewport() {
    return Screen::viewport();
}

float Canvas::ScaleFor(const RectF& viewport) {
    return CanvasScaler::ScaleFor(viewport);
}

Vector2 Canvas::SizeFor(const RectF& viewport) {
    return CanvasScaler::SizeFor(viewport);
}

Vector2 Canvas::CurrentSize() {
    return SizeFor(CurrentViewport());
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint, const RectF& viewport) {
    const float s = ScaleFor(viewport);
    const Vector2 size = SizeFor(viewport);
    return {viewport.x + (canvasPoint.x + size.x * 0.5f) * s,
            viewport.y + (size.y * 0.5f - canvasPoint.y) * s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint, const RectF& viewport) {
    const float s = ScaleFor(viewport);
    if (s <= 0.0f) return {};
    const Vector2 size = SizeFor(viewport);
    return {(screenPoint.x - viewport.x) / s - size.x * 0.5f,
            size.y * 0.5f - (screenPoint.y - viewport.y) / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) {
    return CanvasToScreen(canvasPoint, CurrentViewport());
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) {
    return ScreenToCanvas(screenPoint, CurrentViewport());
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    if (!isRootCanvas()) return;
    // The root canvas always fills the viewport; its own placement would only offset
    // every world position read from the UI.
    transform().SetLocalPosition(Vector3::zero());
    transform().SetLocalEulerAngles(Vector3::zero());
    transform().SetLocalScale(Vector3::one());
}

void Canvas::FitToScreen() {
    const Vector2 wanted = CurrentSize();
    if (wanted == _layoutSize) return;
    // Top-down, so each restored rectangle is placed in its parent's final rectangle.
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    for (RectTransform* rect : gameObject().GetComponentsInChildren<RectTransform>(true)) {
        if (&rect->gameObject() != &gameObject()) kept.emplace_back(rect, rect->anchoredPosition());
    }
    _layoutSize = wanted;
    for (auto& [rect, position] : kept)
        rect->SetAnchoredPosition(position);
}

void Canvas::Update() {
    if (isRootCanvas()) FitToScreen();
    UiEventSystem::Instance().ProcessFrame();
}

}  // namespace engine
