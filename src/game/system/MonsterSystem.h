#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Coordinate.h"
#include "game/GameEnums.h"
#include "game/IAction.h"
#include "third/MessageData.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class AI;
class Monster;

// Builds the battle's monsters from the monster table scaled by the wave's bonuses, keeps
// them in creation order, and plays the monster phase of the turn: every living monster
// starts its move, and the phase ends after the last of them has reported the end of its
// action. A monster leaves the list when its death has played out.
class MonsterSystem : public IAction {
public:
    static constexpr const char* ContainerName = "Monster";

    MonsterSystem();
    ~MonsterSystem() override;
    MonsterSystem(const MonsterSystem&) = delete;
    MonsterSystem& operator=(const MonsterSystem&) = delete;

    // Makes the container "Monster" at (0, 0, 8) and listens for dead monsters.
    void Init();
    // A new monster of record `id` with the bonuses of wave `wave`, under the container and
    // not yet on the board; null (logged) without the records or the template.
    Monster* GetMonster(int id, int wave);
    // An instance of "role/" + name under the container, or null.
    engine::GameObject* GetNode(const std::string& name);

    ActionSequence Sequence() const override { return _sequence; }
    // The monster phase: every living monster starts its move.
    void Excute() override;
    // "LOCAL_MONSTER_ACTEND": one monster's action of this phase has ended.
    void listener_action_finish(const MessageData& data);

    // The monsters in creation order, dead ones included until their death message.
    std::vector<Monster*> GetMonsters() const;
    // "LOCAL_MONSTER_DEAD": data[0] is the dead monster's scene object.
    void on_listener_dead(const MessageData& data);
    // Drops one monster: its state machine is released and its scene object destroyed.
    void ReturnObject(engine::GameObject* node);
    // Releases and drops every monster and stops listening.
    void OnRelease();
    // Ends a monster phase that is still running without its "LOCAL_END_ACTION" (the battle
    // is being left); nothing when no phase runs.
    void AbortPhase();
    // Removes every listener this system added: the battle is over.
    void StopListening();

    // Monsters of the running phase whose action has not ended yet.
    int MemberNum() const { return _memberNum; }
    // Monsters made so far in this battle; a battle taken up again sets where it was.
    int LoadNum() const { return _loadNum; }
    void SetLoadNum(int made) { _loadNum = made; }
    bool IsPhaseRunning() const { return _listeningActEnd; }
    engine::GameObject* Container() const { return _container.Get(); }

    // ceil((bonus + 1) x base) in single precision, as the wave bonuses are applied.
    static int ApplyBonus(float bonus, int base);
    // The offsets of a text "x,y#x,y#..."; empty for an empty or malformed text.
    static std::vector<Coordinate> ParseOffsets(const std::string& text);

private:
    void stop_listening_act_end();

    engine::Ref<engine::GameObject> _container;
    std::vector<engine::Ref<AI>> _ais;
    int _loadNum = 0;
    ActionSequence _sequence = ActionSequence::Monster;
    int _memberNum = 0;
    bool _listeningDead = false;
    bool _listeningActEnd = false;
};

}  // namespace Tezmo
