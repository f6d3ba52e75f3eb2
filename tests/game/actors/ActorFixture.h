#pragma once

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/HeroSkillDataManager.h"
#include "engine/anim/AnimComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/board/BoardFixture.h"
#include "game/role/ActorComponents.h"
#include "game/role/ChainParam.h"
#include "game/role/HeroAttr.h"
#include "game/role/IComboFactor.h"
#include "game/role/IHeroStrength.h"
#include "game/role/Monster.h"
#include "game/role/MonsterAttr.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IEndChain.h"
#include "game/role/Skill/ISkill.h"
#include "game/role/SuperMan.h"
#include "game/role/Weapon/IWeapon.h"
#include "game/sub/Locator.h"
#include "game/system/EffectSystem.h"
#include "kit/MessageLog.h"
#include "third/EventManager.h"
#include "third/LanguageComponents.h"
#include "third/ResourcesManager.h"

namespace Tezmo::ActorTesting {

using kit::MessageLog;

// A strength system with fixed totals and skills.
class FixedStrength : public IHeroStrength {
public:
    BuffTotals totals;
    std::vector<std::shared_ptr<ISkill>> skills;
    BuffTotals GetBuffValue() const override { return totals; }
    std::vector<std::shared_ptr<ISkill>> GetSkills() const override { return skills; }
};

// A combo bonus that stays what the test sets.
class FixedCombo : public engine::Component, public IComboFactor {
public:
    float value = 0.0f;
    float DamageAddPer() const override { return value; }
};

// An end chain of a shipped record (id, level) that only records what it was run with.
class RecordingChain : public IChain, public IEndChain {
public:
    RecordingChain(int id, int level) { SetAttr(id, level); }
    void EndChain(ChainParam& param) override {
        runs.push_back(param);
        // The chain list holds this chain too: keeping it would keep the chain alive for ever,
        // so only its length is kept.
        chainCounts.push_back(param.Chains.size());
        runs.back().Chains.clear();
    }
    std::vector<ChainParam> runs;
    std::vector<size_t> chainCounts;
};

// A chain of a shipped record that has no action of its own (extra damage, break armour).
class PlainChain : public IChain {
public:
    PlainChain(int id, int level) { SetAttr(id, level); }
};

// A skill that records when it fired and asks for a fixed wait after.
class RecordingSkill : public ISkill {
public:
    explicit RecordingSkill(float duration) : _duration(duration) {}
    float GetDuration() const override { return _duration; }
    void Excute(const MessageData& data) override {
        releasers.push_back(std::any_cast<engine::GameObject*>(data.at(0)));
    }
    std::vector<engine::GameObject*> releasers;

private:
    float _duration;
};

inline std::string ShippedTable(const std::string& name) {
    std::ifstream in(std::string(TEZMO_RESOURCE_DIR) + "/Tables/" + name + ".txt",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A filled board with the actor components registered and the effect pools built.
class ActorTest : public BoardTesting::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        _skillTable.Write("HeroSkillData", ShippedTable("HeroSkillData"));
        Framework::Scripts::Table::Data::HeroSkillDataManager::DestroyInstance();
        engine::RegisterAnimComponents();
        RegisterLanguageComponents();
        RegisterActorComponents();
        EffectSystem::Instance().Init();
        _board = FilledBoard();
        ASSERT_NE(_board, nullptr);
    }

    CheckerBoard& board() { return *_board; }

    static engine::GameObject* Build(const std::string& prefab) {
        auto doc = ResourcesManager::Instance().LoadPrefab("role/" + prefab);
        if (!doc) return nullptr;
        return engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    }

    // Takes the covered cells' bricks back to their pools, puts the actor on top of them and
    // seats it at the anchor cell's place, as the spawner does.
    void Seat(engine::GameObject* actor, int row, int col) {
        auto* locator = actor->GetComponent<Locator>();
        locator->SetMap(_board);
        locator->SetLocation(_board->GetLattice(row, col));
        for (Lattice* cell : locator->Get_occupy_lattices()) {
            if (engine::GameObject* brick = cell->Pop()) _board->ElementSys()->ReturnObject(brick);
            cell->Push(actor);
        }
        actor->transform().SetPosition(_board->GetLattice(row, col)->transform().position());
    }

    Monster* SpawnMonster(const std::string& prefab, int id, int row, int col, int hp = 10,
                          int atk = 10, int armor = 0) {
        engine::GameObject* node = Build(prefab);
        if (!node) return nullptr;
        auto* monster = node->GetComponent<Monster>();
        auto attr = std::make_shared<MonsterAttr>();
        attr->OnlyId = _nextOnlyId++;
        attr->Id = id;
        attr->Hp = attr->MaxHp = hp;
        attr->Atk = atk;
        attr->Armor = armor;
        attr->CritiDamage = 1.5f;
        attr->CritiPer = -1.0f;  // never critical unless a test says so
        attr->Camp = 2;
        attr->Exp = 15;
        attr->Gold = 3;
        attr->Speed = 1;
        if (id == 2001) attr->Size = {{1, 0}, {0, 1}, {1, 1}};
        monster->SetAttr(attr);
        if (auto* weapon = node->GetComponent<IWeapon>()) {
            weapon->SetHolder(node);
            monster->SetWeapon(weapon);
        }
        Seat(node, row, col);
        return monster;
    }

    SuperMan* SpawnHero(int row, int col, int hp = 100, int atk = 20, int armor = 0) {
        engine::GameObject* node = Build("hero");
        if (!node) return nullptr;
        auto* hero = node->GetComponent<SuperMan>();
        auto attr = std::make_shared<HeroAttr>();
        attr->OnlyId = attr->Id = 101;
        attr->RoleType = RoleType::Hero;
        attr->Hp = attr->MaxHp = hp;
        attr->Atk = atk;
        attr->Armor = armor;
        attr->CritiDamage = 1.5f;
        attr->CritiPer = -1.0f;
        attr->Camp = 1;
        hero->SetAttr(attr);
        hero->SetStrengthSource(strength);
        Seat(node, row, col);
        return hero;
    }

    static bool OnCell(const CheckerBoard& board, int row, int col, const engine::GameObject* o) {
        const Lattice* cell = board.GetLattice(row, col);
        return cell && cell->Contains(o);
    }

    void TearDown() override {
        BoardTest::TearDown();
        Framework::Scripts::Table::Data::HeroSkillDataManager::DestroyInstance();
    }

    std::shared_ptr<FixedStrength> strength = std::make_shared<FixedStrength>();

private:
    // Named after the test like the base fixture's, so both write into one directory (built
    // after the base's, it starts empty before the base fixture writes its LevelData).
    TezmoTest::TempTablesDirectory _skillTable;
    CheckerBoard* _board = nullptr;
    int _nextOnlyId = 0;
};

}  // namespace Tezmo::ActorTesting
