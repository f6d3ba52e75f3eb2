#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IStartChain.h"

namespace Tezmo {

struct ChainParam;

// When a skill fires: ceil(S) more bullets at the same target, 0.05 s apart. They are of the
// second generation, so they run only the end chains that are passed on to such bullets.
class ExtraBulletChain : public IChain, public IStartChain {
public:
    static constexpr float kInterval = 0.05f;
    static constexpr float kFlight = 0.2f;
    static constexpr int kBulletLevel = 2;

    ExtraBulletChain() = default;

    // Without a target it fires nothing.
    void StartChain(ChainParam& param) override;
    void OnRelease() override;

    engine::GameObject* Releaser() const { return _releaser.Get(); }

private:
    // Waits `delay` of game time, then fires at `target` with the releaser, buffs and chains
    // the chain holds at that moment.
    engine::Routine fire_later(engine::Ref<engine::GameObject> target, float delay,
                               std::weak_ptr<const int> alive);
    void fire(engine::GameObject* target);

    engine::Ref<engine::GameObject> _releaser;
    // Lets a waiting routine find out that the chain is gone.
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

}  // namespace Tezmo
