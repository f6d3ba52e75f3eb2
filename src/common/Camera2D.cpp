#include "common/Camera2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Tezmo {

namespace {

constexpr float kUnitsPerPixel = 0.01f;
// The scene's height for its width on the 9:16 screen it was made for.
constexpr float kReferenceTallness = 16.0f / 9.0f;

}  // namespace

float Camera2D::OrthographicSizeFor(float sceneWidth, float screenWidth, float screenHeight) {
    if (!(screenWidth > 0.0f) || !(screenHeight > 0.0f)) return 0.0f;
    const float acrossTheWidth = sceneWidth / screenWidth * 0.5f * screenHeight * kUnitsPerPixel;
    const float referenceHeight = sceneWidth * kReferenceTallness * 0.5f * kUnitsPerPixel;
    return std::max(acrossTheWidth, referenceHeight);
}

void Camera2D::Awake() {
    fit_camera();
}

void Camera2D::Update() {
    if (engine::Screen::width() != _fittedWidth || engine::Screen::height() != _fittedHeight)
        OnResolutionChanged();
}

void Camera2D::OnResolutionChanged() {
    fit_camera();
}

void Camera2D::fit_camera() {
    _fittedWidth = engine::Screen::width();
    _fittedHeight = engine::Screen::height();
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
