#include "engine/ui/SafeArea.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeInsets.h"

namespace engine {

void SafeArea::Start() {
    follow();
}

void SafeArea::Update() {
    follow();
}

void SafeArea::follow() {
    const float wanted = _edge == Edge::Top ? SafeInsets::top() : SafeInsets::bottom();
    if (wanted == _applied) return;
    RectTransform& rect = RectTransform::Of(gameObject());
    const float inwards = _edge == Edge::Top ? -1.0f : 1.0f;
    Vector2 position = rect.anchoredPosition();
    position.y += inwards * (wanted - _applied);
    rect.SetAnchoredPosition(position);
    _applied = wanted;
}

}  // namespace engine
