#pragma once

#include "engine/backend/RectF.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class GameObject;

// The rectangle of a UI node, laid out in its parent's rectangle.
//
// anchorMin/anchorMax are fractions of the parent's rectangle (0 = left/bottom, 1 =
// right/top). The node's size is (anchorMax - anchorMin) x parent size + sizeDelta. pivot is
// the fraction of the node's own rectangle that its position refers to. anchoredPosition is
// the pivot's offset from the anchor reference point (the anchors blended by the pivot).
//
// The node's Transform holds the truth: localPosition (x, y) is the pivot in the parent's
// space, measured from the parent's pivot, in canvas units with y up. So the anchored
// position, Transform::localPosition and Transform::position agree at all times, and tweens
// of either move the same node. Changing anchors, pivot or size keeps the anchored positions
// of the node and of every rectangle below it (their local positions follow at once).
//
// A node without a parent rectangle lays out in a zero-sized parent; a root Canvas's own
// rectangle is the reference resolution.
//
// Template fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta" (each
// [x, y]). Without "anchoredPosition" the node's "position" (x, y) is its anchored position.
class RectTransform : public Component {
public:
    // The node's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& node);

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector2 anchoredPosition() const;

    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);
    // Sets sizeDelta so that the size becomes `size` with the current anchors.
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, size().y}); }
    void SetHeight(float height) { SetSize({size().x, height}); }

    // Fields as a template gives them: no anchored positions below are kept.
    void Configure(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);

    // Size of the rectangle in canvas units (before scale).
    Vector2 size() const;
    // The rectangle's bottom-left corner relative to the pivot (y up), -pivot x size.
    Vector2 localMin() const;
    // The rectangle's centre in the parent's space (y up), as Transform::localPosition is.
    Vector2 localCenter() const;

    // Node space (pivot origin, y up) to canvas space (canvas centre origin, y up).
    UiMatrix CanvasMatrix() const;
    // The bounds of the rectangle in canvas units: the current screen's canvas, top-left
    // origin, y down.
    RectF CanvasRect() const;
    // The same in output pixels for `viewport`, or for the current viewport.
    RectF ScreenRect(const RectF& viewport) const;
    RectF ScreenRect() const;
    // Whether an output pixel lies inside the (possibly rotated) rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint, const RectF& viewport) const;

    RectTransform* parentRect() const;
    // Lays out every list layout in this subtree now (children before parents), so sizes and
    // positions read right after adding rows are final.
    void ForceRebuildLayout();

private:
    // The size and the pivot that the rectangle's corners are measured from (a root canvas
    // is centred whatever its pivot says).
    struct Extent {
        Vector2 size;
        Vector2 pivot;
        Vector2 localMin() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
    };
    Extent extent() const;
    // The bounds in canvas units from the canvas centre: lower-left corner, y up.
    RectF CentredBounds() const;
    template <class Change>
    void ChangeGeometry(Change&& change);
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
