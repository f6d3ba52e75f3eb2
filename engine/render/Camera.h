#pragma once

#include <string_view>
#include <vector>

#include "engine/backend/RectF.h"
#include "engine/core/Component.h"
#include "engine/input/Ray.h"
#include "engine/render/Bounds.h"

namespace engine {

// An orthographic camera looking down +z from its object's position (its rotation is not
// used): orthographicSize world units from the centre of the view to its top edge, over the
// portrait viewport of the output (Screen). With size 6.4 (a 720 px scene at 100 px per unit)
// the screen shows 100 * viewport height / 1280 pixels per world unit. A camera that matches
// the canvas (the UI camera) takes half the canvas height as its size, so one world unit is
// one canvas unit on every aspect.
//
// Screen points are output pixels, origin top-left, y down (the pointer's coordinates), with
// z the distance in front of the camera plane.
//
// Cameras with renderWorld draw the world's renderers, in ascending depth.
//
// Template fields ("Camera"): "orthographicSize" (float, 5), "depth" (float, 0),
// "renderWorld" (bool, true; false for a camera that only carries the canvas), "matchCanvas"
// (bool, false).
class Camera : public Component {
public:
    // The camera on the active node named "MainCamera", or null.
    static Camera* main();
    // The camera on the active node named `nodeName` ("UICamera"), or null.
    static Camera* Find(std::string_view nodeName);
    // Every active and enabled camera, by ascending depth (creation order between equals).
    static std::vector<Camera*> allCameras();

    float orthographicSize() const;
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    bool renderWorld() const { return _renderWorld; }
    void SetRenderWorld(bool render) { _renderWorld = render; }
    bool matchCanvas() const { return _matchCanvas; }
    void SetMatchCanvas(bool match) { _matchCanvas = match; }

    // The viewport this camera draws into, in output pixels.
    RectF pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Screen pixels per world unit; 0 when the viewport or the size has no extent.
    float pixelsPerUnit() const;
    // What the camera sees, as a world box (z spans everything in front of it).
    Bounds viewBounds() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray from the camera plane through the screen point, along +z.
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    float _orthographicSize = 5.0f;
    float _depth = 0.0f;
    bool _renderWorld = true;
    bool _matchCanvas = false;
};

}  // namespace engine
