#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/HeroSkillDataManager.h"
#include "config/LevelDataManager.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/role/HeroAttr.h"
#include "game/role/Skill/IStrengthTarget.h"
#include "game/system/EffectSystem.h"
#include "game/system/StrengthComponents.h"
#include "game/table/TempTablesDirectory.h"
#include "kit/MessageLog.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"
#include "third/ResourcesManager.h"
#include "third/Table/TableResources.h"
#include "ui/BaseUI.h"

namespace Tezmo::StrengthTesting {

constexpr float kDelta = 1.0f / 60.0f;

// One HeroSkillData row; the columns the strength rules do not read keep neutral values.
struct Row {
    int Id = 0;
    int HeroId = -1;
    int Type = 2;
    float InitValue = 0.0f;
    float Value = 0.0f;
    int MaxNum = 0;
    std::string ExcludeID = "";
    int ActionLevel = 0;
    std::string PreID = "";
};

inline std::string SkillTable(const std::vector<Row>& rows) {
    std::string text =
        "编号\t英雄\t品质\t品质名\t名称\t描述\t类型\t初始值\t每级数值\t显示倍率\t最高等级\t互斥\t"
        "持续波数\t前置\t继承限制\t攻击范围\t图标\n"
        "Id\tHeroId\tRank\tRankName\tName\tDetail\tType\tInitValue\tValue\tShowAdd\tMaxNum\t"
        "ExcludeID\tActionLevel\tPreID\tInheritLimit\tAttackRange\tIcon\n";
    for (const Row& r : rows) {
        text += std::to_string(r.Id) + "\t" + std::to_string(r.HeroId) + "\t1\t1101\t1201\t1301\t" +
                std::to_string(r.Type) + "\t" + std::to_string(r.InitValue) + "\t" +
                std::to_string(r.Value) + "\t1\t" + std::to_string(r.MaxNum) + "\t" + r.ExcludeID +
                "\t" + std::to_string(r.ActionLevel) + "\t" + r.PreID + "\t0\t\ticon\n";
    }
    return text;
}

// Waves 1.. with the given XpBonus each.
inline std::string LevelTable(const std::vector<int>& xpBonus) {
    std::string text =
        "波次\t颜色\t怪物池\t怪物数量\t首领\t首领数量\t生命加成\t攻击加成\t护甲加成\t暴击率加成\t"
        "暴击伤害加成\t金币加成\t经验加成\n"
        "Wave\tColorShow\tMonsterPool\tMonsterNum\tBossPool\tBossNum\tHpBounus\tAttackBonus\t"
        "ArmorBonus\tCritiacalStrikeChangeBonus\tCritiacalStrikeDamageBonus\tGoldBonus\t"
        "XpBonus\n";
    for (size_t i = 0; i < xpBonus.size(); ++i) {
        text += std::to_string(i + 1) + "\t1|1|1|1|1\t1001\t3\t\t0\t0\t0\t0\t0\t0\t0\t" +
                std::to_string(xpBonus[i]) + "\n";
    }
    return text;
}

// The normal attack's record, which every strength system grants at its start.
inline Row NormalAttackRow() {
    return Row{.Id = 7, .HeroId = 101, .Type = 3, .InitValue = 1.0f, .MaxNum = 1};
}

// The hero as strengths see him.
class TestHero : public engine::Component, public IStrengthTarget {
public:
    IAttr* GetHeroAttr() override { return &attr; }
    HeroAttr attr;
};

// Stands in for the strength choice dialog: remembers what it was shown with.
class TestGrowupView : public BaseUI {
public:
    UIType GetUIType() const override { return UIType::GrowupUI; }
    ShowType GetShowType() const override { return ShowType::Normal; }
    void Show(const MessageData& data) override {
        shows.push_back(data.empty() ? std::vector<int>{}
                                     : std::any_cast<std::vector<int>>(data[0]));
        BaseUI::Show(data);
    }
    std::vector<std::vector<int>> shows;
};

using kit::MessageLog;

// A clean engine, tables of the test's own, and a resource root whose only view template is
// "view/GrowupUI" holding a TestGrowupView.
class StrengthTest : public ::testing::Test {
protected:
    void SetUp() override {
        _oldRoot = engine::Paths::ResourceRoot();
        _resources = std::filesystem::temp_directory_path() /
                     ("tezmo-strength-" +
                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_resources);
        std::filesystem::create_directories(_resources / "Prefabs/view");
        std::ofstream(_resources / "Prefabs/view/GrowupUI.json")
            << R"({"name": "GrowupUI", "components": [{"type": "StrengthTestGrowupView"}]})";
        engine::Paths::SetResourceRoot(_resources);
        _engine = std::make_unique<engine::Engine>();
        RegisterStrengthComponents();
        engine::ComponentRegistry::Instance().Register<TestGrowupView>("StrengthTestGrowupView");
        engine::Random::Seed(11);
        UseLevels({0, 0, 0, 0, 0, 0, 0, 0});
    }

    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        GameFacade::Instance().TzUIManager().OnRelease();
        _engine.reset();
        EffectSystem::DestroyInstance();
        ResourcesManager::Instance().OnRelease();
        engine::Templates::Instance().ClearCache();
        Framework::Scripts::Table::Data::HeroSkillDataManager::DestroyInstance();
        Framework::Scripts::Table::Data::LevelDataManager::DestroyInstance();
        EventManager::Instance().Clear();
        GameFacade::DestroyInstance();
        engine::Paths::SetResourceRoot(_oldRoot);
        std::error_code ec;
        std::filesystem::remove_all(_resources, ec);
    }

    void UseSkills(const std::vector<Row>& rows) {
        _tables.Write("HeroSkillData", SkillTable(rows));
        forget_loaded_texts();
        Framework::Scripts::Table::Data::HeroSkillDataManager::DestroyInstance();
    }
    void UseLevels(const std::vector<int>& xpBonus) {
        _tables.Write("LevelData", LevelTable(xpBonus));
        forget_loaded_texts();
        Framework::Scripts::Table::Data::LevelDataManager::DestroyInstance();
    }

    void Frame() { _engine->Frame(kDelta); }
    // The frames that `seconds` of game time take at a time scale of 1 (counted in frames, so
    // a stop of game time on the way does not hold the test up).
    void RunFor(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kDelta - 1e-3))); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    static void Send(const char* name, int value) {
        EventManager::Instance().SendMessage(name, {std::any(value)});
    }

    TezmoTest::TempTablesDirectory _tables;
    std::unique_ptr<engine::Engine> _engine;

private:
    // The table reader keeps the texts it has read; pointing it at the directory again drops
    // them.
    void forget_loaded_texts() {
        Framework::Scripts::Table::TableResources::SetTablesDirectory(_tables.Path());
    }

    std::filesystem::path _oldRoot;
    std::filesystem::path _resources;
};

}  // namespace Tezmo::StrengthTesting
