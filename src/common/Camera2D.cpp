/*
 * Fits an orthographic camera to the screen's width when the component awakes and whenever
 * OnResolutionChanged is called. Both paths go through fit_camera, which leaves the camera
 * untouched if the computed size is not positive.
 */
#include "common/Camera2D.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Tezmo {

namespace {

constexpr float kUnitsPerPixel = 0.01f;

}  // namespace

float Camera2D::OrthographicSizeFor(float sceneWidth, float screenWidth, float screenHeight) {
    // Written as negated comparisons so that NaN is rejected along with zero and negative sizes.
    if (!(screenWidth > 0.0f) || !(screenHeight > 0.0f)) return 0.0f;
    // For a scene 720 wide on a 1080 x 1920 screen this gives 720 / 1080 * 0.5 * 1920 * 0.01 =
    // 6.4.
    return sceneWidth / screenWidth * 0.5f * screenHeight * kUnitsPerPixel;
}

void Camera2D::Awake() {
    fit_camera();
}

void Camera2D::OnResolutionChanged() {
    fit_camera();
}

void Camera2D::fit_camera() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Warning("Camera2D: no camera on {}", gameObject().name());
        return;
    }
    const float size = OrthographicSizeFor(_sceneWidth, static_cast<float>(engine::Screen::width()),
                                           static_cast<float>(engine::Screen::height()));
    // A zero-sized screen (a minimised window) would give a camera that sees nothing.
    if (!(size > 0.0f)) {
        engine::Log::Warning("Camera2D: screen is {} x {}, camera size kept at {}",
                             engine::Screen::width(), engine::Screen::height(),
                             camera->orthographicSize());
        return;
    }
    camera->SetOrthographicSize(size);
}

}  // namespace Tezmo
