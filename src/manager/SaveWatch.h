#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "ui/widget/SaveNotice.h"

namespace engine {
class GameObject;
}

namespace Tezmo {

// Watches whether the preference store's writes reach the disk. When they start failing (a
// full or read-only disk) the player is told once with the save notice, and the failure is
// logged as an error; the values stay in memory and the store writes them all with its next
// change. When a write goes through again, the player is told that too.
class SaveWatch {
public:
    SaveWatch() = default;
    ~SaveWatch() { Stop(); }
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;

    // Listens to every store the game opens; the notice goes under the node `canvas` gives
    // (null while there is none yet).
    void Start(std::function<engine::GameObject*()> canvas);
    void Stop();
    // Shows what is to be told. A save may fail before the view root exists (while the
    // start-up scene is being built), so the telling waits for a frame.
    void OnUpdate();

    // The notice, once it has been needed.
    SaveNotice* Notice() const { return _notice.Get(); }

private:
    void OnSaveState(bool saved);
    SaveNotice* MakeNotice();

    std::function<engine::GameObject*()> _canvas;
    engine::Ref<SaveNotice> _notice;
    int _pendingText = 0;  // 0: nothing to tell
    bool _listening = false;
};

}  // namespace Tezmo
