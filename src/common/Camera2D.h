#pragma once

#include "engine/core/Component.h"

namespace Tezmo {

// Sizes the world camera on its object so that exactly `_sceneWidth` pixels of the scene
// (at 100 pixels per world unit) fit across the screen, whatever the screen's aspect. On a
// screen wider than 9:16 (a tablet) that would make the scene taller than the screen, so there
// the scene's 9:16 height fits instead and the extra width shows more of the scene, as the
// canvas does: the board keeps its place between the bars on every aspect. A
// screen that changes size (a resized window, a turned tablet) is followed at the next update.
//
// Template fields ("Camera2D"): "_sceneWidth" (float, 720).
class Camera2D : public engine::Component {
public:
    float _sceneWidth = 720.0f;

    // Sizes the camera again for the current screen.
    void OnResolutionChanged();

    // Half the visible height in world units for that screen, never less than half the
    // scene's 9:16 height; 0 when the screen has no size.
    static float OrthographicSizeFor(float sceneWidth, float screenWidth, float screenHeight);

protected:
    void Awake() override;
    void Update() override;

private:
    void fit_camera();

    int _fittedWidth = 0;
    int _fittedHeight = 0;
};

}  // namespace Tezmo
