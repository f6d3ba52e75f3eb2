/*
 * Boots the whole game without a display and gives referee tests a fixture to drive a battle with.
 * A test may first replace design tables through UseTables, then boots into the fight directly or
 * by way of the home scene, and advances frames until a condition holds. Static helpers look up
 * the scene, referee and monsters through GameFacade on each call, so they follow scene changes
 * and hold no pointers. Tests act by sending turn messages and dealing blows, then read the state
 * or the listener counts.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/MessageType.h"
#include "config/HeroDataManager.h"
#include "config/HeroSkillDataManager.h"
#include "config/LanguageDataManager.h"
#include "config/LevelDataManager.h"
#include "config/MonsterDataManager.h"
#include "config/UpgradeDataManager.h"
#include "data/PlayerProxy.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/Player.h"
#include "game/role/DamageInfo.h"
#include "game/role/Monster.h"
#include "game/role/MonsterAttr.h"
#include "game/role/SuperMan.h"
#include "game/system/ElementSystem.h"
#include "game/system/MonsterSystem.h"
#include "game/system/RefereeSystem.h"
#include "kit/GameKit.h"
#include "kit/MessageLog.h"
#include "manager/GameFacade.h"
#include "scene/GameScene.h"
#include "third/EventManager.h"
#include "third/Table/TableResources.h"
#include "ui/BaseUI.h"

namespace Tezmo::referee_test {

using kit::MessageLog;

// The shipped design tables in a directory of the test's own, with some replaced.
class TableSet {
public:
    // Must be built while a test is running, because the directory is named after the current
    // test. Each key in `replaced` is a table name without its extension, so "LevelData" replaces
    // LevelData.txt.
    explicit TableSet(const std::map<std::string, std::string>& replaced) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            // Parameterized tests have a slash in their names, which would otherwise be read as a
            // subdirectory: "Best/X" becomes "Best_X".
            if (c == '/') c = '_';
        }
        _path = std::filesystem::temp_directory_path() / ("tezmo-referee-" + name);
        // Clears what an aborted run may have left; copy_file throws if its target already exists.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
        const std::filesystem::path shipped = std::filesystem::path(TEZMO_RESOURCE_DIR) / "Tables";
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            std::filesystem::copy_file(entry.path(), _path / entry.path().filename());
        }
        for (const auto& [table, text] : replaced) {
            // Truncates the shipped copy, so the given text is the whole table. Binary mode keeps
            // its line ends as written.
            std::ofstream out(_path / (table + ".txt"), std::ios::binary | std::ios::trunc);
            out << text;
        }
        Framework::Scripts::Table::TableResources::SetTablesDirectory(_path);
        // Done after the switch, so that the next use of a manager reads from the new directory
        // and not from rows it already holds.
        Forget();
    }
    ~TableSet() {
        // The loader is pointed elsewhere and the managers dropped before the files go, so nothing
        // is left reading from a deleted directory.
        Framework::Scripts::Table::TableResources::SetTablesDirectory({});
        Forget();
        std::error_code ec;
        // The error_code form does not throw, which matters in a destructor; a directory that
        // cannot be removed is left behind.
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would share the directory and delete it while the other still needed it.
    TableSet(const TableSet&) = delete;
    TableSet& operator=(const TableSet&) = delete;

    // Every table manager reads its table again on next use.
    static void Forget() {
        using namespace Framework::Scripts::Table::Data;
        // A further manager that keeps its rows must be added here, or replacing its table has no
        // effect once it has been loaded.
        LevelDataManager::DestroyInstance();
        MonsterDataManager::DestroyInstance();
        HeroDataManager::DestroyInstance();
        UpgradeDataManager::DestroyInstance();
        HeroSkillDataManager::DestroyInstance();
        LanguageDataManager::DestroyInstance();
    }

private:
    std::filesystem::path _path;
};

// One LevelData row; the defaults are a plain wave of three 1001 monsters.
struct WaveRow {
    int wave = 1;
    std::string colorShow = "1|1|1|0|0";
    std::string monsterPool = "1001";
    int monsterNum = 3;
    std::string bossPool;
    int bossNum = 0;
    float hpBonus = 0.0f;
    float attackBonus = 0.0f;
    float armorBonus = 0.0f;
    float critiChangeBonus = 0.0f;
    float critiDamageBonus = 0.0f;
    int goldBonus = 0;
    int xpBonus = 0;
};

// Writes two header lines and then 13 tab-separated columns per row. A new column has to go into
// both headers and the row writer at the same place. An empty bossPool leaves two tabs in a row,
// so a default row starts "1, 1|1|1|0|0, 1001, 3, empty, 0" and the later columns keep their
// positions.
inline std::string LevelTable(const std::vector<WaveRow>& rows) {
    std::ostringstream text;
    text << "波次\t颜色\t怪物池\t怪物数量\t首领\t首领数量\t生命加成\t攻击加成\t护甲加成\t"
            "暴击率加成\t暴击伤害加成\t金币加成\t经验加成\n"
            "Wave\tColorShow\tMonsterPool\tMonsterNum\tBossPool\tBossNum\tHpBounus\tAttackBonus\t"
            "ArmorBonus\tCritiacalStrikeChangeBonus\tCritiacalStrikeDamageBonus\tGoldBonus\t"
            "XpBonus\n";
    for (const WaveRow& r : rows) {
        text << r.wave << '\t' << r.colorShow << '\t' << r.monsterPool << '\t' << r.monsterNum
             << '\t' << r.bossPool << '\t' << r.bossNum << '\t' << r.hpBonus << '\t'
             << r.attackBonus << '\t' << r.armorBonus << '\t' << r.critiChangeBonus << '\t'
             << r.critiDamageBonus << '\t' << r.goldBonus << '\t' << r.xpBonus << '\n';
    }
    return text.str();
}

// The shipped monster table with extra rows appended (each a whole tab-separated line).
inline std::string MonsterTable(const std::vector<std::string>& extraRows) {
    std::ifstream in(std::string(TEZMO_RESOURCE_DIR) + "/Tables/MonsterData.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    // Without a final line end, the first extra row would be glued to the last shipped one.
    if (!all.empty() && all.back() != '\n') all += '\n';
    for (const std::string& row : extraRows)
        all += row + "\n";
    return all;
}

// The whole game booted headless and taken into a battle, driven through the turn messages
// the phases send and the blows the actors take.
class RefereeTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The game goes first, while its tables still exist. The time scale is put back
        // afterwards, in case a dialog or a test had stopped it.
        _kit.reset();
        engine::Time::SetTimeScale(1.0f);
        _tables.reset();
    }

    void UseTables(const std::map<std::string, std::string>& replaced) {
        // Call it before booting, and once per test: a second set would use the same directory,
        // which the first one's destructor would then delete.
        _tables = std::make_unique<TableSet>(replaced);
    }

    // Straight into the battle, as `--scene game` does.
    void BootBattle() {
        kit::KitOptions options;
        options.startScene = GameScene::Name;
        _kit = std::make_unique<kit::GameKit>(options);
        // A failed assertion here leaves just this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(_kit->RunUntilScene(GameScene::Name, 5.0f));
    }

    // Home first, the save changed there, then the fight.
    void BootBattleWith(const std::function<void(PlayerProxy&)>& change) {
        kit::KitOptions options;
        options.startScene = "main";
        _kit = std::make_unique<kit::GameKit>(options);
        ASSERT_TRUE(_kit->RunUntilScene("main", 5.0f));
        // Runs before the battle scene is made, so the fight starts from the changed save. The
        // best wave, which decides on the skip offer, depends on this.
        change(Proxy());
        GameFacade::Instance().TzSceneManager().SwitchScene(std::make_shared<GameScene>());
        ASSERT_TRUE(_kit->RunUntilScene(GameScene::Name, 5.0f));
    }

    // Until the player's first phase has begun.
    void RunUntilPlayerPhase(float seconds = 10.0f) {
        // The round is 0 while the battle loads, and there may be no referee at first. On failure,
        // a time scale of 0 points to an open dialog that holds the loading up.
        ASSERT_TRUE(RunUntil([] { return Referee() && Referee()->Round() == 1; }, seconds))
            << "round " << (Referee() ? Referee()->Round() : -1) << ", time scale "
            << engine::Time::timeScale() << ", shown " << UI().GetShowUIs().size();
    }

    bool RunUntilScene(const std::string& name, float seconds = 5.0f) {
        return _kit->RunUntilScene(name, seconds);
    }
    // Needs a booted game, as do Frames and the RunUntil helpers; before that `_kit` is null.
    kit::GameKit& Kit() { return *_kit; }
    void Frames(int count) { _kit->Frames(count); }
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        return _kit->RunUntil(condition, seconds);
    }

    static GameScene* Scene() {
        // Yields null when another scene is current, which lets Referee() and Monsters() be called
        // during a scene change.
        return dynamic_cast<GameScene*>(GameFacade::Instance().TzSceneManager().Scene().get());
    }
    static RefereeSystem* Referee() {
        GameScene* scene = Scene();
        return scene ? scene->Referee() : nullptr;
    }
    static PlayerProxy& Proxy() {
        auto proxy = GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME);
        // Dereferenced without a check, so the game must be booted and its proxy registered.
        return *std::dynamic_pointer_cast<PlayerProxy>(proxy);
    }
    static TzUIManager& UI() { return GameFacade::Instance().TzUIManager(); }
    static bool IsShown(UIType type) {
        for (const BaseUI* view : UI().GetShowUIs()) {
            // A view that is still listed but already hiding counts as not shown.
            if (view->GetUIType() == type) return !view->IsHiding();
        }
        return false;
    }
    static void Send(const char* message, const MessageData& data = EmptyMessageData()) {
        EventManager::Instance().SendMessage(message, data);
    }

    static std::vector<Monster*> Monsters() {
        // An empty list stands for no referee or no monster system yet, so callers can loop
        // without checks.
        RefereeSystem* referee = Referee();
        return referee && referee->GetMonsterSystem() ? referee->GetMonsterSystem()->GetMonsters()
                                                      : std::vector<Monster*>{};
    }
    static int LivingMonsters() {
        int living = 0;
        for (const Monster* monster : Monsters()) {
            const MonsterAttr* attr = monster->MonsterAttr();
            living += attr && !attr->IsDead ? 1 : 0;
        }
        return living;
    }
    // Strikes every monster down, as the hero's blows would.
    static void KillAllMonsters() {
        // Monsters() returns its own copy of the list, so the loop stays valid even if a death
        // removes a monster from the system.
        for (Monster* monster : Monsters())
            monster->Hit(DamageInfo(nullptr, 1000000, false));
    }
    // The player's walk has ended.
    static void EndPlayerTurn() { Send(MessageType::LOCAL_END_ACTION); }

    static size_t Listeners(const char* message) {
        return EventManager::Instance().ListenerCount(message);
    }

private:
    // Declared before `_kit`: members are destroyed in reverse, so even without TearDown the game
    // would end before its tables are deleted.
    std::unique_ptr<TableSet> _tables;
    std::unique_ptr<kit::GameKit> _kit;
};

}  // namespace Tezmo::referee_test
