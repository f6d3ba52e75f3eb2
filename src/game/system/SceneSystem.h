#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class CheckerBoard;

// Builds the battle set: the background behind everything and the board in front of it.
class SceneSystem {
public:
    // `_level` = level, then the background, then the board.
    void Build(int level);
    // "background" at z 10 holding "background/background1".
    void on_load_background();
    // "board" at (0, 0.08, 9) holding "checkerboard/checkerboard", whose board is built for
    // `_level`.
    void on_load_checkerboard();
    // Destroys every node made here, the last made first.
    void Recovery();

    void SetLevel(int level) { _level = level; }
    int Level() const { return _level; }
    // The board made by on_load_checkerboard, or null.
    CheckerBoard* GetCheckerBoard() const { return _checkerBoard.Get(); }
    size_t ContainerCount() const { return _containers.size(); }

private:
    // A root node with `name` at `position`, holding an instance of `templateName`.
    engine::GameObject* load_container(const char* name, engine::Vector3 position,
                                       const char* templateName);

    std::vector<engine::Ref<engine::GameObject>> _containers;
    int _level = 1;
    engine::Ref<CheckerBoard> _checkerBoard;
};

}  // namespace Tezmo
