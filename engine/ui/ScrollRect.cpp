#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// In canvas units: gaps and scroll ranges no larger than this count as none, so rounding does not
// set off the spring.
constexpr float kEpsilon = 0.001f;
constexpr float kStopSpeed = 1.0f;

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far a drag past the end moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // With a view of 400, 100 units past the end give (1 - 1 / 1.1375) x 400, about 48. The result
    // levels off toward viewSize.
    const float magnitude =
        (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -magnitude : magnitude;
}

// A critically damped spring toward `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates e^-x: at x = 1 it gives 0.3683 against 0.3679.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // The step went past the target, so it lands there at rest instead of swinging to the other
    // side.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* given = _viewport.Get()) return given;
    return &RectTransform::Of(gameObject());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
    if (viewport && !viewport->GetComponent<RectMask2D>())
        viewport->gameObject().AddComponent<RectMask2D>();
}

void ScrollRect::Awake() {
    GameObject& view = viewport()->gameObject();
    if (!view.GetComponent<RectMask2D>()) view.AddComponent<RectMask2D>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectF r = viewport()->CanvasRect();
    const Vector2 canvas = Canvas::CurrentSize();
    const float left = r.x - canvas.x * 0.5f;
    const float top = canvas.y * 0.5f - r.y;
    return {{left, top - r.h}, {left + r.w, top}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = _content.Get();
    if (!content) return ViewBounds();
    const RectF r = content->CanvasRect();
    const Vector2 canvas = Canvas::CurrentSize();
    const float left = r.x - canvas.x * 0.5f;
    const float top = canvas.y * 0.5f - r.y;
    Bounds bounds{{left, top - r.h}, {left + r.w, top}};
    const Vector2 view = ViewBounds().Size();
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Axis(view, axis) - Axis(bounds.Size(), axis);
        if (excess <= 0.0f) continue;
        Axis(bounds.min, axis) -= excess * Axis(pivot, axis);
        Axis(bounds.max, axis) += excess * (1.0f - Axis(pivot, axis));
    }
    return bounds;
}

Vector2 ScrollRect::OffsetFor(Vector2 delta) const {
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    Vector2 offset;
    const bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float min = Axis(content.min, axis) + Axis(delta, axis);
        const float max = Axis(content.max, axis) + Axis(delta, axis);
        const float toMin = Axis(view.min, axis) - min;  // > 0: a gap at the low end
        const float toMax = Axis(view.max, axis) - max;  // < 0 when past the high end
        // For a view of 0..400, content at 50..1050 leaves a gap at the low end and gives -50;
        // content at -700..300 leaves one at the high end and gives +100.
        if (toMin < -kEpsilon) {
            Axis(offset, axis) = toMin;
        } else if (toMax > kEpsilon) {
            Axis(offset, axis) = toMax;
        }
    }
    return offset;
}

Vector2 ScrollRect::ContentCanvasPosition() const {
    const RectTransform* content = _content.Get();
    return content ? content->CanvasMatrix().Apply({0.0f, 0.0f}) : Vector2{};
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = _content.Get();
    if (!content || (delta.x == 0.0f && delta.y == 0.0f)) return;
    const RectTransform* parent = content->parentRect();
    const UiMatrix toParent = parent ? parent->CanvasMatrix().Inverse() : UiMatrix::Identity();
    // Only the linear part applies, because a delta has a direction and length but no origin.
    const Vector2 local = toParent.ApplyLinear(delta);
    Vector3 position = content->transform().localPosition();
    position.x += local.x;
    position.y += local.y;
    content->transform().SetLocalPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!_content) return {};
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
        if (hidden <= kEpsilon) continue;
        // With content 1000 and view 400, 600 are hidden: content.min level with view.min reads 0,
        // and 600 below it reads 1. The result is not clamped, so stretched content reads outside
        // 0..1.
        Axis(result, axis) = (Axis(view.min, axis) - Axis(content.min, axis)) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!_content) return;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
        const float wanted = Axis(position, axis);
        // An axis without a range, or given a value that is not finite, keeps its place; the
        // velocity is still cleared on both axes.
        if (hidden <= kEpsilon || !std::isfinite(wanted)) continue;
        const float target = Axis(view.min, axis) - std::clamp(wanted, 0.0f, 1.0f) * hidden;
        Axis(delta, axis) = target - Axis(content.min, axis);
    }
    MoveContent(delta);
    _velocity = {};
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    // The other axis is read back and set again, so if it is stretched past an end it is clamped
    // to that end, and its glide stops too.
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

bool ScrollRect::AcceptsDrag() const {
    return isActiveAndEnabled() && _content && CanvasGroup::AllowsInteraction(gameObject());
}

void ScrollRect::OnBeginDrag(Vector2 canvasPoint) {
    _dragging = true;
    _pointerStart = canvasPoint;
    _contentStart = ContentCanvasPosition();
    // Update measures velocity from this point, so movement before the grab does not count toward
    // the throw.
    _previousPosition = _contentStart;
    _velocity = {};
}

void ScrollRect::OnDrag(Vector2 canvasPoint) {
    if (!_dragging) return;
    const Vector2 current = ContentCanvasPosition();
    Vector2 target = current;
    const bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (enabled[axis]) {
            // The target is taken from the start of the drag, not from the last position;
            // otherwise the rubber resistance would add up with each call and the content would
            // lose the pointer.
            Axis(target, axis) =
                Axis(_contentStart, axis) + Axis(canvasPoint, axis) - Axis(_pointerStart, axis);
        }
    }
    // The bounds are read at the content's present position, so the delta passed is the step from
    // there.
    const Vector2 offset = OffsetFor(target - current);
    const Vector2 view = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis) {
        const float o = Axis(offset, axis);
        // Adding o alone would put the edge flush with the view; subtracting the rubber part
        // leaves a reduced stretch. A gap of 100 in a view of 400 shrinks to about 48.
        if (o != 0.0f) Axis(target, axis) += o - RubberDelta(o, Axis(view, axis));
    }
    MoveContent(target - current);
}

void ScrollRect::OnEndDrag(Vector2 canvasPoint) {
    // The last point must be applied before the flag is cleared, since OnDrag ignores calls
    // outside a drag.
    OnDrag(canvasPoint);
    _dragging = false;
}

void ScrollRect::Update() {
    const float dt = Time::unscaledDeltaTime();
    // The velocity below divides by dt, so a frame without elapsed time is skipped.
    if (!_content || dt <= 0.0f) return;
    if (!_dragging) Glide(dt);
    const Vector2 position = ContentCanvasPosition();
    if (_dragging && _inertia) {
        const Vector2 measured = (position - _previousPosition) * (1.0f / dt);
        // Smooths out uneven pointer steps: at 60 frames per second each frame takes in about a
        // sixth of the new measurement, and from 0.1 s upward all of it. Holding still before
        // release lets the velocity fade.
        const float blend = std::min(1.0f, dt * 10.0f);
        _velocity = _velocity + (measured - _velocity) * blend;
    }
    _previousPosition = position;
}

void ScrollRect::Glide(float dt) {
    const Vector2 offset = OffsetFor({});
    if (offset == Vector2{} && _velocity == Vector2{}) return;
    const Vector2 start = ContentCanvasPosition();
    Vector2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Axis(_velocity, axis);
        float& p = Axis(position, axis);
        const float o = Axis(offset, axis);
        if (o != 0.0f) {
            // The glide's speed feeds the spring, so content that coasts past an end slows down
            // there and returns without a jump in speed.
            p = SmoothDamp(p, p + o, speed, _elasticity, dt);
            if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
        } else if (_inertia) {
            // The rate is the share of speed left after one second, whatever the frame rate: at
            // 0.135, 1000 units per second drop to 135. The clamp keeps a rate above 1 from
            // speeding the content up.
            speed *= std::pow(std::clamp(_decelerationRate, 0.0f, 1.0f), dt);
            if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
            p += speed * dt;
        } else {
            speed = 0.0f;
        }
    }
    MoveContent(position - start);
}

}  // namespace engine
