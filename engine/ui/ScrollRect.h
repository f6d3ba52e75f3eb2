#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiDragHandler.h"

namespace engine {

class RectTransform;

// A scroll view: the content rectangle moves inside the viewport rectangle (its own when
// none is given, clipped by a RectMask2D it adds there). Dragging moves the content;
// past the ends it stretches elastically and springs back; released, it glides on with
// inertia. It runs on unscaled time, so it scrolls while the game is paused.
//
// normalizedPosition: x 0 = content at its left end, 1 = right end; y 0 = content scrolled
// to its bottom, 1 = to its top. On an axis where the content fits the viewport there is
// no range: reading gives 0 and setting leaves the content where it is.
//
// Template fields: "content", "viewport" (node paths in the template), "horizontal",
// "vertical", "inertia" (bool), "elasticity" (seconds), "decelerationRate" (per second).
class ScrollRect : public Component, public UiDragHandler {
public:
    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The viewport given, or the scroll view's own rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);

    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    Vector2 normalizedPosition() const;
    // Each axis clamped to 0..1; stops any glide.
    void SetNormalizedPosition(Vector2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    // Canvas units per second.
    Vector2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }

    bool AcceptsDrag() const override;
    void OnBeginDrag(Vector2 canvasPoint) override;
    void OnDrag(Vector2 canvasPoint) override;
    void OnEndDrag(Vector2 canvasPoint) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };
    // Canvas-space bounds (y up); the content widened to the viewport where it is smaller.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content (moved by `delta`) must move back to sit inside the viewport.
    Vector2 OffsetFor(Vector2 delta) const;
    // Moves the content by a canvas-space delta.
    void MoveContent(Vector2 delta);
    Vector2 ContentCanvasPosition() const;
    void Glide(float dt);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    float _elasticity = 0.1f;
    float _decelerationRate = 0.135f;

    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _velocity;
    Vector2 _previousPosition;
};

}  // namespace engine
