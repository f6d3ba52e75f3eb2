#pragma once

#include "engine/core/Component.h"

namespace Tezmo {

// Sizes the world camera on its object so that exactly `_sceneWidth` pixels of the scene
// (at 100 pixels per world unit) fit across the screen, whatever the screen's aspect.
//
// Template fields ("Camera2D"): "_sceneWidth" (float, 720).
class Camera2D : public engine::Component {
public:
    float _sceneWidth = 720.0f;

    // Sizes the camera again for the current screen.
    void OnResolutionChanged();

    // Half the visible height in world units for that screen; 0 when the screen has no size.
    static float OrthographicSizeFor(float sceneWidth, float screenWidth, float screenHeight);

protected:
    void Awake() override;

private:
    void fit_camera();
};

}  // namespace Tezmo
