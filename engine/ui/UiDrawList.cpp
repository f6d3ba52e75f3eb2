#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <array>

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

struct SubtreeState {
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

// Lays out the node's list and folds its group and mask into the state of its subtree.
void Enter(GameObject& node, SubtreeState& state, const RectF& viewport) {
    if (auto* layout = node.GetComponent<VerticalLayoutGroup>(); layout && layout->enabled())
        layout->Apply();
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->enabled()) {
        state.alpha *= group->alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    }
    if (auto* mask = node.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        const RectF area = RectTransform::Of(node).ScreenRect(viewport);
        state.clip = state.clip ? Intersect(*state.clip, area) : area;
    }
}

UiDrawList::Item ItemOf(Graphic* graphic, const SubtreeState& state) {
    return {graphic, state.alpha, state.blocksRaycasts, state.clip};
}

void Collect(GameObject& node, SubtreeState state, const RectF& viewport,
             std::vector<UiDrawList::Item>& out) {
    if (!node.activeSelf()) return;
    Enter(node, state, viewport);
    node.ForEachComponent<Graphic>([&](Graphic* graphic) {
        if (graphic->enabled()) out.push_back(ItemOf(graphic, state));
    });
    for (size_t i = 0; i < node.childCount(); ++i)
        Collect(*node.child(i), state, viewport, out);
}

// A node's enabled graphics in component order, kept without allocating for the one or two
// that a node holds.
class OwnGraphics {
public:
    explicit OwnGraphics(const GameObject& node) {
        node.ForEachComponent<Graphic>([this](Graphic* graphic) {
            if (!graphic->enabled()) return;
            if (_count < _first.size()) {
                _first[_count] = graphic;
            } else {
                _rest.push_back(graphic);
            }
            ++_count;
        });
    }
    size_t count() const { return _count; }
    Graphic* operator[](size_t i) const {
        return i < _first.size() ? _first[i] : _rest[i - _first.size()];
    }

private:
    std::array<Graphic*, 4> _first{};
    std::vector<Graphic*> _rest;
    size_t _count = 0;
};

// Draw order reversed: the last child's subtree first, the node's own graphics last.
bool VisitTopDown(GameObject& node, SubtreeState state, const RectF& viewport,
                  const std::function<bool(const UiDrawList::Item&)>& visit) {
    if (!node.activeSelf()) return false;
    Enter(node, state, viewport);
    if (!state.blocksRaycasts) return false;
    for (size_t i = node.childCount(); i-- > 0;) {
        if (VisitTopDown(*node.child(i), state, viewport, visit)) return true;
    }
    const OwnGraphics own(node);
    for (size_t i = own.count(); i-- > 0;) {
        if (visit(ItemOf(own[i], state))) return true;
    }
    return false;
}

struct Root {
    GameObject* node;
    SubtreeState state;
};

// The active root canvases by ascending sorting order (ties in creation order), each with
// the state that the groups above it give.
std::vector<Root> RootCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : World::Instance().FindObjectsOfType<Canvas>()) {
        if (canvas->isRootCanvas()) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    std::vector<Root> roots;
    roots.reserve(canvases.size());
    for (Canvas* canvas : canvases) {
        // Groups above a canvas still fade and block it.
        GameObject& root = canvas->gameObject();
        SubtreeState state;
        if (GameObject* parent = root.parent()) {
            state.alpha = CanvasGroup::AlphaAt(*parent);
            state.blocksRaycasts = CanvasGroup::AllowsRaycasts(*parent);
        }
        roots.push_back({&root, state});
    }
    return roots;
}

}  // namespace

std::vector<UiDrawList::Item> UiDrawList::Build(const RectF& viewport) {
    std::vector<Item> items;
    // A battle screen lists about a hundred graphics; one allocation instead of eight.
    items.reserve(256);
    for (const Root& root : RootCanvases())
        Collect(*root.node, root.state, viewport, items);
    return items;
}

bool UiDrawList::VisitBlockingTopDown(const RectF& viewport,
                                      const std::function<bool(const Item&)>& visit) {
    const std::vector<Root> roots = RootCanvases();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (VisitTopDown(*it->node, it->state, viewport, visit)) return true;
    }
    return false;
}

}  // namespace engine
