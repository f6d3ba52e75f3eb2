#pragma once

#include <map>

#include "engine/core/Object.h"
#include "game/GameEnums.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class SuperMan;

// Builds the hero of a battle from the hero table and the permanent upgrades the player has
// bought. Its container "role" holds the hero's scene object.
class ManSystem {
public:
    // Whatever hero is asked for, the battle's hero is this record.
    static constexpr int HeroRecordId = 101;
    static constexpr const char* ContainerName = "role";

    ManSystem() = default;
    ~ManSystem();
    ManSystem(const ManSystem&) = delete;
    ManSystem& operator=(const ManSystem&) = delete;

    // Makes the container "role" at (0, 0, 8).
    void Init();
    // The hero, built under the container; null (logged) without the hero record, its
    // template or a container.
    SuperMan* GetSuperMan(int heroId);
    // Destroys the container with the hero in it.
    void OnRelease();

    engine::GameObject* Container() const { return _container.Get(); }

    // What the first `upgradeId` upgrade records, in table order, add to each attribute
    // (Attack, Armor and Health start at 0).
    static std::map<Attribute, int> UpgradeBonuses(int upgradeId);

private:
    // The player's bought upgrades; 0 (logged) without the player proxy.
    static int upgrade_id();

    engine::Ref<engine::GameObject> _container;
};

}  // namespace Tezmo
