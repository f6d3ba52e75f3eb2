#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A scene load in progress. It activates in step 9 of a later frame, once
// allowSceneActivation is set; `completed` then runs after the new scene exists.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    const std::string& sceneName() const { return _sceneName; }
    bool allowSceneActivation = true;
    bool isDone() const { return _done; }
    // 0.9 while waiting for activation, 1 once done (as players of such engines expect).
    float progress() const { return _done ? 1.0f : 0.9f; }
    std::function<void(AsyncOperation&)> completed;

private:
    friend class SceneManager;
    std::string _sceneName;
    unsigned long long _requestFrame = 0;
    bool _done = false;
};

// Loads scene documents ("Scenes/<name>.json": {"objects": [node, ...]}) that replace
// the loaded scene: every object not marked persistent is destroyed when one activates.
class SceneManager {
public:
    static SceneManager& Instance();

    // Starts loading; a missing scene is logged when its time comes and never completes.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string sceneName);
    // Frame step: activate the loads whose time has come, in request order.
    void Step();

    const std::string& activeSceneName() const { return _active; }
    bool HasPendingLoad() const { return !_pending.empty(); }
    void Reset();

private:
    bool Activate(AsyncOperation& operation);

    std::vector<std::shared_ptr<AsyncOperation>> _pending;
    std::string _active;
};

}  // namespace engine
