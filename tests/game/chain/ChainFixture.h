#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/actors/ActorFixture.h"
#include "game/role/ChainParam.h"
#include "game/role/IHit.h"
#include "game/role/Monster.h"
#include "game/role/Skill/IChain.h"
#include "game/role/SuperMan.h"
#include "game/role/Weapon/IBullet.h"

namespace Tezmo::ChainTesting {

using Chains = std::vector<std::shared_ptr<IChain>>;
using Objects = std::vector<engine::Ref<engine::GameObject>>;

// A chain of a shipped record whose strength the test sets outright (InitValue = s, Value 0),
// for strengths no shipped level gives.
template <class C>
class Tuned : public C {
public:
    Tuned(int id, float strength) {
        this->SetAttr(id, 1);
        if (!this->m_HeroSkillData) return;
        this->m_HeroSkillData->InitValue = strength;
        this->m_HeroSkillData->Value = 0.0f;
    }
};

// A chain of a shipped record at a level.
template <class C>
std::shared_ptr<C> MakeChain(int id, int level) {
    auto chain = std::make_shared<C>();
    chain->SetAttr(id, level);
    return chain;
}

// Something on a cell that only records the blows it takes.
class RecordingHit : public engine::Component, public IHit {
public:
    void Hit(const DamageInfo& info) override { blows.push_back(info); }
    std::vector<DamageInfo> blows;
};

// Hero and monsters on the shipped board, as the battle seats them.
class ChainTest : public ActorTesting::ActorTest {
protected:
    void TearDown() override {
        // A start chain keeps the chain list it fired with, itself included; the battle's
        // release breaks that cycle, so the test does too.
        for (const auto& chain : _fired)
            chain->OnRelease();
        _fired.clear();
        ActorTest::TearDown();
    }

    // Hands `chains` to an attack, to be released with the test.
    const Chains& Fired(const Chains& chains) {
        _fired.insert(_fired.end(), chains.begin(), chains.end());
        return chains;
    }

    Monster* Grunt(int row, int col, int hp = 100, int armor = 0) {
        return SpawnMonster("monster_1001", 1001, row, col, hp, 10, armor);
    }

    // Takes the cell's brick back to its pool and puts a recorder there instead.
    RecordingHit* Recorder(int row, int col) {
        engine::GameObject* node = engine::GameObject::Create("recorder");
        Lattice* cell = board().GetLattice(row, col);
        if (engine::GameObject* brick = cell->Pop()) board().ElementSys()->ReturnObject(brick);
        cell->Push(node);
        node->transform().SetPosition(cell->transform().position());
        return node->AddComponent<RecordingHit>();
    }

    engine::GameObject* TopOf(int row, int col) { return board().GetLattice(row, col)->Peek(); }

    // The bullets of one kind now in flight at `target`.
    template <class B>
    static std::vector<B*> BulletsAt(const engine::GameObject* target) {
        std::vector<B*> found;
        for (B* bullet : engine::World::Instance().FindObjectsOfType<B>()) {
            if (bullet->Target() == target) found.push_back(bullet);
        }
        return found;
    }

    static int HpOf(const Man* man) { return man->Attr()->Hp; }

private:
    Chains _fired;
};

}  // namespace Tezmo::ChainTesting
