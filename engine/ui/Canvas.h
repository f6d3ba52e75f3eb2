#pragma once

#include "engine/backend/RectF.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The root of a UI tree. Its rectangle is always the reference resolution, 1080 x 1920 canvas
// units (portrait), drawn into the 9:16 viewport of the output: one canvas unit is
// viewport height / 1920 output pixels, whatever the window size.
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
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // True when no ancestor carries a Canvas.
    bool isRootCanvas() const;

    // The viewport the canvases are drawn into: the attached device's 9:16 viewport, or the
    // reference rectangle at (0, 0) when no device is attached (bare tests).
    static RectF CurrentViewport();
    // Output pixels per canvas unit in `viewport`.
    static float ScaleFor(const RectF& viewport);
    // Between canvas points (centre origin, y up) and output pixels (top-left origin, y down).
    static Vector2 CanvasToScreen(Vector2 canvasPoint, const RectF& viewport);
    static Vector2 ScreenToCanvas(Vector2 screenPoint, const RectF& viewport);
    static Vector2 CanvasToScreen(Vector2 canvasPoint);
    static Vector2 ScreenToCanvas(Vector2 screenPoint);

protected:
    void Awake() override;
    void Update() override;

private:
    int _sortingOrder = 0;
};

}  // namespace engine
