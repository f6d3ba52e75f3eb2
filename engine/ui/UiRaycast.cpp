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
    if (item.clip && !item.clip->Contains(point.x, point.y)) return false;
    return graphic.rectTransform().ContainsScreenPoint(point, viewport);
}

}  // namespace

std::vector<Graphic*> UiRaycast::All(Vector2 screenPoint) {
    const RectF viewport = Canvas::CurrentViewport();
    const auto items = UiDrawList::Build(viewport);
    std::vector<Graphic*> hits;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (Hits(*it, screenPoint, viewport)) hits.push_back(it->graphic);
    }
    return hits;
}

Graphic* UiRaycast::TopMost(Vector2 screenPoint) {
    const RectF viewport = Canvas::CurrentViewport();
    const auto items = UiDrawList::Build(viewport);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (Hits(*it, screenPoint, viewport)) return it->graphic;
    }
    return nullptr;
}

bool UiRaycast::IsPointerOverTarget() {
    return IsOverTarget(Input::pointer().position);
}

}  // namespace engine
