#pragma once

#include <memory>
#include <vector>

#include "game/role/Skill/ChainList.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class Bullet;
class IBuff;
class IChain;

// The hero's bullet for an attack with these chains: the first catapult (12) or blast (13)
// chain of the list decides; with neither, the normal bullet.
class HeroBullet {
public:
    HeroBullet() = delete;

    static constexpr int kCatapultChainId = 12;
    static constexpr int kBlastChainId = 13;

    enum class Kind { Normal, Catapult, Blast };

    static Kind Choose(const std::vector<std::shared_ptr<IChain>>& chains);
    // Takes the chosen bullet out of its effect pool and returns its Bullet component (a
    // BlashBullet for the blast bullet); null, logged, when the pool yields nothing.
    static Bullet* Take(const std::vector<std::shared_ptr<IChain>>& chains);
    // Takes the bullet for `chains` and flies it over `seconds` from the releaser's right
    // muzzle to the target's body, where it strikes (nothing if either is gone by then).
    // `buffs` must outlive the flight.
    static void Fire(engine::GameObject* releaser, engine::GameObject* target, int level,
                     const std::vector<std::shared_ptr<IBuff>>* buffs,
                     const SharedChainList& chains, float seconds);
};

}  // namespace Tezmo
