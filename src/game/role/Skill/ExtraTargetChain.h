#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IStartChain.h"

namespace Tezmo {

struct ChainParam;

// When a skill fires: one more bullet at each of the ceil(S) nearest other candidates, each
// followed by the skill's other start chains (so extra bullets follow every extra target).
class ExtraTargetChain : public IChain, public IStartChain {
public:
    static constexpr float kFlight = 0.2f;
    static constexpr int kBulletLevel = 1;

    ExtraTargetChain() = default;

    // Takes the main target out of the sender's candidate list itself, then shoots.
    void StartChain(ChainParam& param) override;
    void OnRelease() override;

    engine::GameObject* Releaser() const { return _releaser.Get(); }

private:
    void shoot(engine::GameObject* target);
    void start_other_chains(engine::GameObject* target);
    // The whirlwind hands over the board cells around the hero; they are no candidates.
    static bool holds_cells(const std::vector<engine::Ref<engine::GameObject>>& targets);

    engine::Ref<engine::GameObject> _releaser;
};

}  // namespace Tezmo
