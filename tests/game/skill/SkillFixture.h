#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/HeroSkillDataManager.h"
#include "engine/core/GameObject.h"
#include "game/actors/ActorFixture.h"
#include "game/role/ChainParam.h"
#include "game/role/IComboFactor.h"
#include "game/role/Monster.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IEndChain.h"
#include "game/role/Skill/ISkill.h"
#include "game/role/Skill/IStartChain.h"
#include "game/role/SuperMan.h"
#include "game/system/StrengthComponents.h"
#include "game/system/StrengthFactory.h"
#include "game/table/TempTablesDirectory.h"
#include "third/EventManager.h"

namespace Tezmo::SkillTesting {

using ActorTesting::FixedCombo;
using ActorTesting::MessageLog;
using ActorTesting::PlainChain;
using ActorTesting::RecordingChain;

// The objects behind a list of handles (null for the destroyed ones).
inline std::vector<engine::GameObject*> Objects(
    const std::vector<engine::Ref<engine::GameObject>>& refs) {
    std::vector<engine::GameObject*> objects;
    for (const auto& ref : refs)
        objects.push_back(ref.Get());
    return objects;
}

// A start chain of a shipped record (id, level) that only records what it was run with.
class RecordingStartChain : public IChain, public IStartChain {
public:
    RecordingStartChain(int id, int level) { SetAttr(id, level); }
    void StartChain(ChainParam& param) override {
        runs.push_back(param);
        // The chain list holds this chain too: keeping it would keep the chain alive for ever,
        // so only its length is kept.
        chainCounts.push_back(param.Chains.size());
        runs.back().Chains.clear();
    }
    std::vector<ChainParam> runs;
    std::vector<size_t> chainCounts;
};

// A chain that is both kinds, to see which hooks a skill calls and in what order.
class TwoHookChain : public IChain, public IStartChain, public IEndChain {
public:
    TwoHookChain(int id, int level) { SetAttr(id, level); }
    void StartChain(ChainParam& param) override { calls.push_back("start"); }
    void EndChain(ChainParam& param) override { calls.push_back("end"); }
    std::vector<std::string> calls;
};

// Rolls the given numbers in turn (the last one again once they run out) and counts the draws.
struct ScriptedRoll {
    std::vector<int> rolls;
    std::shared_ptr<int> draws = std::make_shared<int>(0);
    DamageSystem::RollSource Source() const {
        return [rolls = rolls, draws = draws] {
            const size_t at = static_cast<size_t>(*draws);
            ++*draws;
            return rolls.empty() ? 0 : rolls[std::min(at, rolls.size() - 1)];
        };
    }
};

// The actor board of ActorTest with the shipped strength records, the hero's growth component
// registered (as in the game), and skills made by the game's factory.
class SkillTest : public ActorTesting::ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        RegisterStrengthComponents();
    }

    void TearDown() override {
        for (const std::shared_ptr<ISkill>& skill : _made)
            skill->OnRelease();
        _made.clear();
        ActorTest::TearDown();
    }

    // A skill from the factory, kept until the test ends (released then).
    template <class T>
    std::shared_ptr<T> Make(int id, int level = 1) {
        std::shared_ptr<ISkill> skill = StrengthFactory().GetSkill(id, level);
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(skill);
        EXPECT_NE(typed, nullptr) << "skill " << id;
        if (skill) _made.push_back(skill);
        return typed;
    }

    // The hero of ActorTest at (row, col) with a combo factor of 1.
    SuperMan* Hero(int row, int col) {
        SuperMan* hero = SpawnHero(row, col);
        if (hero) SetCombo(hero, 0.0f);
        return hero;
    }

    static MessageData By(SuperMan* hero) { return MessageData{&hero->gameObject()}; }
    static void Raise(const char* message) { EventManager::Instance().SendMessage(message); }
    static int Hp(const Monster* monster) { return monster->Attr()->Hp; }
    static engine::GameObject* Node(Monster* monster) { return &monster->gameObject(); }

    // The hero's combo factor becomes 1 + addPer, whatever combo component he came with.
    static void SetCombo(SuperMan* hero, float addPer) {
        while (auto* combo = hero->GetComponent<IComboFactor>())
            engine::GameObject::DestroyImmediate(dynamic_cast<engine::Component*>(combo));
        hero->gameObject().AddComponent<FixedCombo>()->value = addPer;
    }

    // Rewrites the attack range of one shipped record and reloads the table.
    void UseAttackRange(int id, const std::string& range) {
        std::istringstream in(ActorTesting::ShippedTable("HeroSkillData"));
        std::string text;
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind(std::to_string(id) + "\t", 0) == 0) line = with_range(line, range);
            text += line + "\n";
        }
        _tables.Write("HeroSkillData", text);
        Framework::Scripts::Table::Data::HeroSkillDataManager::DestroyInstance();
    }

private:
    static constexpr int kAttackRangeColumn = 15;

    static std::string with_range(const std::string& line, const std::string& range) {
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream row(line);
        while (std::getline(row, cell, '\t'))
            cells.push_back(cell);
        if (cells.size() > kAttackRangeColumn) cells[kAttackRangeColumn] = range;
        std::string joined;
        for (size_t i = 0; i < cells.size(); ++i)
            joined += (i ? "\t" : "") + cells[i];
        return joined;
    }

    // The same directory the base fixture writes into (it is named after the test).
    TezmoTest::TempTablesDirectory _tables;
    std::vector<std::shared_ptr<ISkill>> _made;
};

}  // namespace Tezmo::SkillTesting
