/*
 * Turns the pointer state of a frame into down, up, click and drag calls on components found by
 * walking up from the top-most raycast hit. Process hands the pointer position to Press, Move and
 * Release, which share the press point, the pressed and dragged components and two flags. Press
 * begins with a Reset, so nothing of an earlier press carries over. Handlers are kept as Component
 * references and cast to their interface at each use.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDragHandler.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

UiEventSystem& UiEventSystem::Instance() {
    static UiEventSystem system;
    return system;
}

void UiEventSystem::ProcessFrame() {
    const uint64_t frame = Time::frameCount();
    // _lastFrame starts at the largest uint64_t, so frame 0 is not mistaken for a repeat.
    if (frame == _lastFrame) return;
    _lastFrame = frame;
    Process();
}

void UiEventSystem::Process() {
    const PointerState& pointer = Input::pointer();
    const Vector2 at = pointer.position;
    if (pointer.releasedThisFrame && pointer.held) {
        // Up and down again within one frame: finish the old press, then start the new one.
        Release(at);
        Press(at);
        return;
    }
    // The order lets a tap that starts and ends within one frame run through all three steps.
    if (pointer.pressedThisFrame) Press(at);
    if (_down) Move(at);
    if (pointer.releasedThisFrame) Release(at);
}

void UiEventSystem::Reset() {
    _press = nullptr;
    _drag = nullptr;
    _dragging = false;
    _down = false;
}

UiPointerHandler* UiEventSystem::AsPointer(Component* c) {
    return c ? dynamic_cast<UiPointerHandler*>(c) : nullptr;
}

UiDragHandler* UiEventSystem::AsDrag(Component* c) {
    return c ? dynamic_cast<UiDragHandler*>(c) : nullptr;
}

// The nearest live handler that accepts wins. One that refuses does not end the walk, so an
// ancestor may still take the press.
Component* UiEventSystem::PointerHandlerAbove(const Graphic* hit) {
    for (GameObject* node = hit ? &hit->gameObject() : nullptr; node; node = node->parent()) {
        for (const auto& c : node->components()) {
            auto* handler = dynamic_cast<UiPointerHandler*>(c.get());
            if (handler && c->IsAlive() && handler->AcceptsPointer()) return c.get();
        }
    }
    return nullptr;
}

Component* UiEventSystem::DragHandlerAbove(const Graphic* hit) {
    for (GameObject* node = hit ? &hit->gameObject() : nullptr; node; node = node->parent()) {
        for (const auto& c : node->components()) {
            auto* handler = dynamic_cast<UiDragHandler*>(c.get());
            if (handler && c->IsAlive() && handler->AcceptsDrag()) return c.get();
        }
    }
    return nullptr;
}

void UiEventSystem::Press(Vector2 screen) {
    Reset();
    _down = true;
    _pressPoint = Canvas::ScreenToCanvas(screen);
    const Graphic* hit = UiRaycast::TopMost(screen);
    if (!hit) return;
    _press = PointerHandlerAbove(hit);
    _drag = DragHandlerAbove(hit);
    if (UiPointerHandler* handler = AsPointer(_press.Get())) handler->OnPointerDown();
}

void UiEventSystem::Move(Vector2 screen) {
    UiDragHandler* drag = AsDrag(_drag.Get());
    if (!drag) return;
    const Vector2 point = Canvas::ScreenToCanvas(screen);
    if (!_dragging) {
        // A move of (6, 8) has length 10 and starts the drag; (6, 7), about 9.2, does not.
        if ((point - _pressPoint).Length() < kDragThreshold) return;
        _dragging = true;
        if (UiPointerHandler* handler = AsPointer(_press.Get())) handler->OnPointerUp();
        // With no pressed component left, Release cannot click after a drag.
        _press = nullptr;
        drag->OnBeginDrag(_pressPoint);
    }
    drag->OnDrag(point);
}

void UiEventSystem::Release(Vector2 screen) {
    if (_dragging) {
        if (UiDragHandler* drag = AsDrag(_drag.Get()))
            drag->OnEndDrag(Canvas::ScreenToCanvas(screen));
    }
    // Taken before Reset clears it; the callbacks below then already see no press in progress.
    Component* pressed = _press.Get();
    Reset();
    UiPointerHandler* handler = AsPointer(pressed);
    if (!handler) return;
    handler->OnPointerUp();
    // Raycasts again at the release point: sliding off the control loses the click, sliding back
    // on regains it.
    if (PointerHandlerAbove(UiRaycast::TopMost(screen)) == pressed) handler->OnPointerClick();
}

}  // namespace engine
