#pragma once

namespace Tezmo {

// Base of the facade's managers. Every hook is empty here; managers override what they need.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    virtual void Init() {}
    virtual void OnUpdate() {}
    virtual void OnRelease() {}
};

}  // namespace Tezmo
