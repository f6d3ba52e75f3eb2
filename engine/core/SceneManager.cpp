/*
 * Queues scene loads and swaps scenes one at a time. LoadSceneAsync only records a request; Step
 * later takes requests from the front, and Activate reads the document, clears the old scene and
 * instantiates the new nodes. A request's completion callback runs once its scene is in place.
 */
#include "engine/core/SceneManager.h"

#include <exception>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/time/Time.h"

namespace engine {

SceneManager& SceneManager::Instance() {
    static SceneManager manager;
    return manager;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string sceneName) {
    auto operation = std::make_shared<AsyncOperation>(std::move(sceneName));
    operation->_requestFrame = Time::frameCount();
    _pending.push_back(operation);
    return operation;
}

void SceneManager::Step() {
    // A load finishes at the earliest in the frame after its request.
    while (!_pending.empty()) {
        auto operation = _pending.front();
        // A request that isn't ready holds back those behind it, which keeps activation in request
        // order.
        if (!operation->allowSceneActivation || operation->_requestFrame >= Time::frameCount()) {
            return;
        }
        // Removed before activation, because code run by the new scene or the callback may queue
        // another load; the local shared_ptr keeps this operation alive.
        _pending.erase(_pending.begin());
        if (!Activate(*operation)) continue;
        operation->_done = true;
        if (!operation->completed) continue;
        try {
            operation->completed(*operation);
        } catch (const std::exception& e) {
            Log::Error("scene '{}': completion failed: {}", operation->sceneName(), e.what());
        }
    }
}

bool SceneManager::Activate(AsyncOperation& operation) {
    const std::string path = "Scenes/" + operation.sceneName();
    auto file = Paths::FindResource(path + ".json");
    if (!file) {
        Log::Error("scene '{}' not found", path);
        return false;
    }
    auto document = Templates::Instance().Load(path);
    // The document is loaded before anything is destroyed, so a missing or invalid one leaves the
    // current scene standing.
    if (!document) return false;
    World::Instance().DestroySceneObjects();
    if (auto objects = document->find("objects");
        objects != document->end() && objects->is_array()) {
        for (const auto& node : *objects)
            Templates::Instance().Instantiate(document, node, nullptr);
    }
    _active = operation.sceneName();
    return true;
}

void SceneManager::Reset() {
    _pending.clear();
    _active.clear();
}

}  // namespace engine
