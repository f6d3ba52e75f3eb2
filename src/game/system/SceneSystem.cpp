/*
 * Puts the battle's background and board into the scene, each as a prefab instance inside its own
 * container node. The containers are remembered in creation order, so Recovery can take all of
 * them down again.
 */
#include "game/system/SceneSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "game/CheckerBoard.h"
#include "third/ResourcesManager.h"

namespace Tezmo {

void SceneSystem::Build(int level) {
    // Stored first, because on_load_checkerboard passes _level to the board's Init.
    _level = level;
    on_load_background();
    on_load_checkerboard();
}

void SceneSystem::on_load_background() {
    load_container("background", {0.0f, 0.0f, 10.0f}, "background/background1");
}

void SceneSystem::on_load_checkerboard() {
    engine::GameObject* board =
        load_container("board", {0.0f, 0.08f, 9.0f}, "checkerboard/checkerboard");
    auto* checkerBoard = board ? board->GetComponent<CheckerBoard>() : nullptr;
    if (!checkerBoard) {
        engine::Log::Error("SceneSystem: \"checkerboard/checkerboard\" has no CheckerBoard");
        // The container stays listed, so Recovery still removes it.
        return;
    }
    _checkerBoard = checkerBoard;
    checkerBoard->Init(_level);
}

void SceneSystem::Recovery() {
    for (auto it = _containers.rbegin(); it != _containers.rend(); ++it) {
        // A node already destroyed elsewhere is passed over.
        if (engine::GameObject* node = it->Get()) engine::GameObject::Destroy(node);
    }
    _containers.clear();
    _checkerBoard = nullptr;
}

engine::GameObject* SceneSystem::load_container(const char* name, engine::Vector3 position,
                                                const char* templateName) {
    engine::GameObject* container = engine::GameObject::Create(name);
    container->transform().SetLocalPosition(position);
    container->transform().SetLocalScale(engine::Vector3::one());
    // Recorded before the prefab is loaded, so a failed load leaves no container behind after
    // Recovery.
    _containers.emplace_back(container);
    const ResourcesManager::Template prefab = ResourcesManager::Instance().LoadPrefab(templateName);
    if (!prefab) return nullptr;
    engine::GameObject* node =
        engine::Templates::Instance().Instantiate(prefab, *prefab, container, false);
    if (!node) return nullptr;
    // The container carries the offset, so the instance sits exactly at its position.
    node->transform().SetLocalPosition(engine::Vector3::zero());
    return node;
}

}  // namespace Tezmo
