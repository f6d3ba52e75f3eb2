#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

struct State {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<RectF> clip;
};

RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.Right(), b.Right());
    const float y1 = std::min(a.Bottom(), b.Bottom());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

class Walker {
public:
    Walker(const RectF& viewport, std::vector<UiDrawList::Item>& out)
        : _viewport(viewport), _out(out) {}

    void Visit(GameObject& node, State state) {
        if (!node.activeSelf()) return;
        if (auto* layout = node.GetComponent<VerticalLayoutGroup>(); layout && layout->enabled())
            layout->Apply();
        if (auto* group = node.GetComponent<CanvasGroup>(); group && group->enabled()) {
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        }
        if (auto* mask = node.GetComponent<RectMask2D>(); mask && mask->enabled()) {
            const RectF area = RectTransform::Of(node).ScreenRect(_viewport);
            state.clip = state.clip ? Intersect(*state.clip, area) : area;
        }
        node.ForEachComponent<Graphic>([&](Graphic* graphic) {
            if (graphic->enabled())
                _out.push_back({graphic, state.alpha, state.blocksRaycasts, state.clip});
        });
        for (size_t i = 0; i < node.childCount(); ++i)
            Visit(*node.child(i), state);
    }

private:
    RectF _viewport;
    std::vector<UiDrawList::Item>& _out;
};

}  // namespace

std::vector<UiDrawList::Item> UiDrawList::Build(const RectF& viewport) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : World::Instance().FindObjectsOfType<Canvas>()) {
        if (canvas->isRootCanvas()) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    std::vector<Item> items;
    // A battle screen lists about a hundred graphics; one allocation instead of eight.
    items.reserve(256);
    Walker walker(viewport, items);
    for (Canvas* canvas : canvases) {
        // Groups above a canvas still fade and block it.
        GameObject& root = canvas->gameObject();
        State state;
        if (GameObject* parent = root.parent()) {
            state.alpha = CanvasGroup::AlphaAt(*parent);
            state.blocksRaycasts = CanvasGroup::AllowsRaycasts(*parent);
        }
        walker.Visit(root, state);
    }
    return items;
}

}  // namespace engine
