#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "manager/IGameManager.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Tezmo {

// Finds the world camera and the camera of the view root, and turns world positions into
// the view root's 2D space so views can place markers over battle objects.
class TzCameraManager : public IGameManager {
public:
    static constexpr const char* MainCameraName = "MainCamera";
    static constexpr const char* UICameraName = "UICamera";

    // The camera of the object "MainCamera" / "UICamera", looked up on first need and again
    // once the cached one is gone; null when the scene has none.
    engine::Camera* MainCamera();
    engine::Camera* UICamera();

    // World position -> screen (main camera) -> world (UI camera, keeping the depth) -> local
    // space of the view root. (0, 0), logged, when a camera is missing.
    engine::Vector2 ConvertToCanvasSpace(engine::Vector3 worldPosition);

private:
    static engine::Camera* find(engine::Ref<engine::Camera>& cache, std::string_view name);

    engine::Ref<engine::Camera> _main;
    engine::Ref<engine::Camera> _ui;
};

}  // namespace Tezmo
