#pragma once

#include "engine/core/GameObject.h"

namespace Tezmo {

// Keeps its object across every later scene switch.
class DontDestroyNode : public engine::Component {
protected:
    void Awake() override { gameObject().MarkPersistent(); }
};

}  // namespace Tezmo
