/*
 * Finds the two cameras by name and caches them. ConvertToCanvasSpace chains both with the UI
 * canvas to turn a world position into canvas coordinates.
 */
#include "manager/TzCameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "manager/GameFacade.h"

namespace Tezmo {

engine::Camera* TzCameraManager::find(engine::Ref<engine::Camera>& cache, std::string_view name) {
    // The reference tests false once its camera is gone, which triggers a new search. A failed
    // search is not remembered, so the next call tries again.
    if (!cache) cache = engine::Camera::Find(name);
    return cache.Get();
}

engine::Camera* TzCameraManager::MainCamera() {
    return find(_main, MainCameraName);
}

engine::Camera* TzCameraManager::UICamera() {
    return find(_ui, UICameraName);
}

engine::Vector2 TzCameraManager::ConvertToCanvasSpace(engine::Vector3 worldPosition) {
    engine::Camera* main = MainCamera();
    engine::Camera* ui = UICamera();
    if (!main || !ui) {
        // When both cameras are missing, only the main one is named.
        engine::Log::Error("TzCameraManager: no camera named {}",
                           main ? UICameraName : MainCameraName);
        return {0.0f, 0.0f};
    }
    engine::GameObject* canvas = GameFacade::Instance().TzUIManager().GetCanvas();
    const engine::Vector3 screen = main->WorldToScreenPoint(worldPosition);
    const engine::Vector3 uiWorld = ui->ScreenToWorldPoint(screen);
    // Undoes the canvas's own transform; the local z is then dropped.
    const engine::Vector3 local = canvas->transform().InverseTransformPoint(uiWorld);
    return {local.x, local.y};
}

}  // namespace Tezmo
