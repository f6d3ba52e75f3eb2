#pragma once

#include "engine/backend/RectF.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CanvasScaler.h"

namespace engine {

// The root of a UI tree, drawn into the portrait viewport of the output. Its reference
// resolution is 1080 x 1920 canvas units, matched by width on screens taller than 9:16 and by
// height on wider ones (CanvasScaler): a root canvas's rectangle is the whole viewport in
// canvas units, 1080 x 2340 on a 9:19.5 phone, 1440 x 1920 on a 3:4 tablet. When the viewport
// changes the root canvas takes its new size at its next update and every rectangle below
// keeps its anchored position, so anchored views follow the screen's edges.
//
// Coordinates: node positions (Transform, anchoredPosition) are canvas units with y up, and
// the root canvas keeps its own transform at the identity, so a UI node's world position is
// its position in canvas units from the canvas centre. Canvas rectangles (RectF) are canvas
// units from the top-left corner with y down, like screen rectangles.
//
// Every frame the first active canvas to update runs the UI input step (UiEventSystem): the
// press, drag and release of the primary pointer reach buttons, toggles and scroll views
// during frame step 5 (Update). A canvas nested under another canvas belongs to that
// canvas's tree; only root canvases are drawn and raycast, by ascending sortingOrder.
//
// Template fields: "sortingOrder" (int).
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = CanvasScaler::kReferenceWidth;
    static constexpr float kReferenceHeight = CanvasScaler::kReferenceHeight;

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // True when no ancestor carries a Canvas.
    bool isRootCanvas() const;

    // The viewport the canvases are drawn into: the screen's portrait viewport (Screen), the
    // reference rectangle itself while no device is attached unless a test says otherwise.
    static RectF CurrentViewport();
    // Output pixels per canvas unit in `viewport`.
    static float ScaleFor(const RectF& viewport);
    // A root canvas's size in canvas units for `viewport`, or for the current viewport.
    static Vector2 SizeFor(const RectF& viewport);
    static Vector2 CurrentSize();
    // Between canvas points (centre origin, y up) and output pixels (top-left origin, y down).
    static Vector2 CanvasToScreen(Vector2 canvasPoint, const RectF& viewport);
    static Vector2 ScreenToCanvas(Vector2 screenPoint, const RectF& viewport);
    static Vector2 CanvasToScreen(Vector2 canvasPoint);
    static Vector2 ScreenToCanvas(Vector2 screenPoint);

    // The size this root canvas has laid its rectangles out in.
    Vector2 layoutSize() const { return _layoutSize; }
    // Takes the current viewport's size, keeping the anchored position of every rectangle
    // below; nothing happens when the size is already the current one.
    void FitToScreen();

protected:
    void Awake() override;
    void Update() override;

private:
    int _sortingOrder = 0;
    Vector2 _layoutSize = CurrentSize();
};

}  // namespace engine
