/*
 * Finds the graphics under a screen point by visiting draw items from the top down and testing
 * each with Hits. Each query reads the viewport once and uses it for both the walk and the
 * rectangle test, so the two agree.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

bool Hits(const UiDrawList::Item& item, Vector2 point, const RectF& viewport) {
    const Graphic& graphic = *item.graphic;
    if (!graphic.raycastTarget() || !item.blocksRaycasts) return false;
    // An item without a clip is not limited by any mask.
    if (item.clip && !item.clip->Contains(point.x, point.y)) return false;
    return graphic.rectTransform().ContainsScreenPoint(point, viewport);
}

}  // namespace

std::vector<Graphic*> UiRaycast::All(Vector2 screenPoint) {
    const RectF viewport = Canvas::CurrentViewport();
    std::vector<Graphic*> hits;
    UiDrawList::VisitBlockingTopDown(viewport, [&](const UiDrawList::Item& item) {
        if (Hits(item, screenPoint, viewport)) hits.push_back(item.graphic);
        // False keeps the walk going, so hits beneath the first are collected too.
        return false;
    });
    return hits;
}

Graphic* UiRaycast::TopMost(Vector2 screenPoint) {
    return TopMost(screenPoint, [](const Graphic&) { return true; });
}

Graphic* UiRaycast::TopMost(Vector2 screenPoint,
                            const std::function<bool(const Graphic&)>& accept) {
    const RectF viewport = Canvas::CurrentViewport();
    Graphic* top = nullptr;
    UiDrawList::VisitBlockingTopDown(viewport, [&](const UiDrawList::Item& item) {
        // A hit that `accept` refuses does not block; the search goes on to the graphics below it.
        if (!Hits(item, screenPoint, viewport) || !accept(*item.graphic)) return false;
        top = item.graphic;
        return true;
    });
    return top;
}

bool UiRaycast::IsPointerOverTarget() {
    return IsOverTarget(Input::pointer().position);
}

}  // namespace engine
