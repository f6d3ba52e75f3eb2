/*
 * Converts points between canvas units, with the origin at the centre and y up, and screen units,
 * with y running down from the viewport's top left corner. One factor taken from the viewport
 * height scales both axes, so the viewport width has no effect. It also resets a root canvas's
 * transform on Awake and runs the UI event system's frame from Update.
 */
#include "engine/ui/Canvas.h"

#include "engine/backend/RenderDevice.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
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
    if (RenderDevice* device = Graphics::Device()) return device->Viewport();
    // Without a device the reference size stands in, which gives a scale of 1.
    return {0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
}

float Canvas::ScaleFor(const RectF& viewport) {
    return viewport.h > 0.0f ? viewport.h / kReferenceHeight : 0.0f;
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint, const RectF& viewport) {
    const float s = ScaleFor(viewport);
    // Canvas y 0 lands halfway down the viewport, and a higher point gets a smaller screen y.
    return {viewport.x + (canvasPoint.x + kReferenceWidth * 0.5f) * s,
            viewport.y + (kReferenceHeight * 0.5f - canvasPoint.y) * s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint, const RectF& viewport) {
    const float s = ScaleFor(viewport);
    // A viewport without height has scale 0, and dividing by it would give no usable point.
    if (s <= 0.0f) return {};
    return {(screenPoint.x - viewport.x) / s - kReferenceWidth * 0.5f,
            kReferenceHeight * 0.5f - (screenPoint.y - viewport.y) / s};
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

void Canvas::Update() {
    UiEventSystem::Instance().ProcessFrame();
}

}  // namespace engine
