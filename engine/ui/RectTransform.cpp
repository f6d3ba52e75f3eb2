#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Each axis has its own factor, and a factor outside 0..1 extrapolates.
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// Children go first, so a nested layout group is applied before the one around it, which may
// depend on the result. A disabled group is skipped, but its children are still visited.
void LayoutPostOrder(GameObject& node) {
    for (const auto& child : node.children())
        LayoutPostOrder(*child);
    if (auto* layout = node.GetComponent<VerticalLayoutGroup>(); layout && layout->enabled())
        layout->Apply();
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& node) {
    if (auto* rect = node.GetComponent<RectTransform>()) return *rect;
    return *node.AddComponent<RectTransform>();
}

// Runs a change of geometry while keeping anchored positions steady. Local positions have to move
// for that: a child 10 from the left edge of a parent 100 wide with pivot 0.5 has local x -40, and
// once the parent is 200 wide it needs -90.
template <class Change>
void RectTransform::ChangeGeometry(Change&& change) {
    // Top-down, so each restored child is placed in its parent's final rectangle.
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    // The positions must be read before the change, since anchoredPosition is computed from the
    // geometry about to be altered.
    for (RectTransform* rect : gameObject().GetComponentsInChildren<RectTransform>(true))
        kept.emplace_back(rect, rect->anchoredPosition());
    change();
    for (auto& [rect, position] : kept)
        rect->SetAnchoredPosition(position);
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->size() : Vector2{};
}

RectTransform::Extent RectTransform::extent() const {
    // Only a node without a parent rectangle can be a root canvas: the canvas is looked for
    // there alone.
    const RectTransform* parent = parentRect();
    if (!parent) {
        if (const auto* canvas = GetComponent<Canvas>())
            return {canvas->layoutSize(), {0.5f, 0.5f}};
    }
    const Vector2 outer = parent ? parent->size() : Vector2{};
    return {{(_anchorMax.x - _anchorMin.x) * outer.x + _sizeDelta.x,
             (_anchorMax.y - _anchorMin.y) * outer.y + _sizeDelta.y},
            _pivot};
}

Vector2 RectTransform::size() const {
    return extent().size;
}

Vector2 RectTransform::localMin() const {
    return extent().localMin();
}

Vector2 RectTransform::localCenter() const {
    const Vector3 local = transform().localPosition();
    const Vector2 s = size();
    const Vector3 scale = transform().localScale();
    // The pivot sits at the local position, so the centre is (0.5 - pivot) of the scaled size
    // away: pivot x 0, width 200 and scale 1 put it 100 to the right.
    return {local.x + (0.5f - _pivot.x) * s.x * scale.x,
            local.y + (0.5f - _pivot.y) * s.y * scale.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    // Without a parent rectangle the reference is the origin, so anchored and local positions are
    // the same.
    if (!parent) return {};
    const Extent outer = parent->extent();
    const Vector2 parentMin = outer.localMin();
    // The reference is the point between the anchors that corresponds to the pivot: anchors 0 and
    // 1 with pivot 0.5 give the parent's middle. With equal anchors the pivot has no effect.
    const Vector2 blend = Lerp(_anchorMin, _anchorMax, _pivot);
    return {parentMin.x + blend.x * outer.size.x, parentMin.y + blend.y * outer.size.y};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform().localPosition();
    const Vector2 reference = AnchorReference();
    return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 reference = AnchorReference();
    const Vector3 local = transform().localPosition();
    transform().SetLocalPosition({reference.x + position.x, reference.y + position.y, local.z});
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, _anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // An unchanged value returns early because ChangeGeometry goes through the subtree. Both
    // anchors change in one step, so that happens once.
    if (min == _anchorMin && max == _anchorMax) return;
    ChangeGeometry([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == _pivot) return;
    ChangeGeometry([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == _sizeDelta) return;
    ChangeGeometry([&] { _sizeDelta = sizeDelta; });
}

// Solves the size formula for the delta: 1000 wanted in a parent 1080 wide with anchors 0 and 1
// gives -80. Where the anchors differ, the size still follows later changes of the parent.
void RectTransform::SetSize(Vector2 wanted) {
    const Vector2 parent = ParentSize();
    SetSizeDelta({wanted.x - (_anchorMax.x - _anchorMin.x) * parent.x,
                  wanted.y - (_anchorMax.y - _anchorMin.y) * parent.y});
}

// Writes the fields without ChangeGeometry, so local positions stay and anchoredPosition may read
// differently afterwards. A caller that wants a certain anchored position sets it after this call.
void RectTransform::Configure(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                              Vector2 sizeDelta) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _sizeDelta = sizeDelta;
}

UiMatrix RectTransform::CanvasMatrix() const {
    // Compose placements up to (not including) the root canvas, whose transform is not drawn.
    UiMatrix matrix = UiMatrix::Identity();
    for (const GameObject* node = &gameObject(); node; node = node->parent()) {
        const auto* canvas = node->GetComponent<Canvas>();
        // A nested canvas does not end the walk; its placement counts like that of an ordinary
        // node.
        if (canvas && canvas->isRootCanvas()) break;
        const Transform& t = node->transform();
        const Vector3 p = t.localPosition();
        const Vector3 s = t.localScale();
        // The ancestor's placement is multiplied on the left, so a point goes through the node's
        // own placement first and the outermost one last.
        matrix = UiMatrix::Placement({p.x, p.y}, t.localEulerAngles().z, {s.x, s.y}) * matrix;
    }
    return matrix;
}

RectF RectTransform::CentredBounds() const {
    const UiMatrix m = CanvasMatrix();
    const Vector2 lo = localMin();
    const Vector2 s = size();
    const Vector2 corners[4] = {m.Apply(lo), m.Apply({lo.x + s.x, lo.y}),
                                m.Apply({lo.x + s.x, lo.y + s.y}), m.Apply({lo.x, lo.y + s.y})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

RectF RectTransform::CanvasRect() const {
    const RectF r = CentredBounds();
    const Vector2 canvas = Canvas::CurrentSize();
    return {r.x + canvas.x * 0.5f, canvas.y * 0.5f - r.y - r.h, r.w, r.h};
}

RectF RectTransform::ScreenRect(const RectF& viewport) const {
    const RectF r = CentredBounds();
    const Vector2 topLeft = Canvas::CanvasToScreen({r.x, r.y + r.h}, viewport);
    const float s = Canvas::ScaleFor(viewport);
    return {topLeft.x, topLeft.y, r.w * s, r.h * s};
}

RectF RectTransform::ScreenRect() const {
    return ScreenRect(Canvas::CurrentViewport());
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const RectF& viewport) const {
    // The point is taken back into local space, so a rotated rectangle is hit within its real
    // outline and not across its bounding box.
    const Vector2 local =
        CanvasMatrix().Inverse().Apply(Canvas::ScreenToCanvas(screenPoint, viewport));
    const Vector2 lo = localMin();
    const Vector2 s = size();
    // The left and bottom edges count as inside, the right and top ones do not. Neighbours
    // therefore do not both claim a shared edge, and a rectangle of zero size contains no point.
    return local.x >= lo.x && local.y >= lo.y && local.x < lo.x + s.x && local.y < lo.y + s.y;
}

void RectTransform::ForceRebuildLayout() {
    LayoutPostOrder(gameObject());
}

}  // namespace engine
