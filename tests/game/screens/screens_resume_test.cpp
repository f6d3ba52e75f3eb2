#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ScreenKit.h"
#include "data/GamePrefs.h"
#include "data/RunSnapshotFile.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/referee/RefereeKit.h"
#include "game/system/RefereeSystem.h"
#include "scene/GameScene.h"
#include "third/LanguageManager.h"
#include "third/Table/TableResources.h"
#include "ui/view/MainUI.h"

namespace Tezmo::screens_test {
namespace {

// The first monster's row up to its hit points, and the same with one more hit point.
constexpr const char* kFirstMonster = "\n1001\t0\t40\t";
constexpr const char* kStrongerFirstMonster = "\n1001\t0\t41\t";

// The home screen as the start after an interrupted run meets it.
class ResumeScreen : public ScreenTest {
protected:
    static RefereeSystem* Referee() {
        auto* scene =
            dynamic_cast<GameScene*>(GameFacade::Instance().TzSceneManager().Scene().get());
        return scene ? scene->Referee() : nullptr;
    }
    static MainUI& Home() { return *View<MainUI>(UIType::MainUI); }

    // Fights from home until the battle has kept its first turn, then the game is closed.
    void InterruptARun() {
        GamePrefs::Set(PrefKeys::First, 1);
        Tap(UIType::MainUI, "fight");
        ASSERT_TRUE(RunUntil(
            [] {
                const RefereeSystem* referee = Referee();
                return referee && referee->IsTurnSaved();
            },
            20.0f));
        ASSERT_TRUE(RunSnapshotFile::Exists());
        Boot(/*restart=*/true);
    }

    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> files;
        const std::filesystem::path run = RunSnapshotFile::Path();
        for (const auto& entry : std::filesystem::directory_iterator(run.parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(run.filename().string() + ".", 0) == 0) files.push_back(entry.path());
        }
        return files;
    }

    // The shipped monster table with the first monster one hit point stronger.
    static std::string ChangedMonsterTable() {
        const auto text = Framework::Scripts::Table::TableResources::LoadText("Tables/MonsterData");
        EXPECT_TRUE(text.has_value());
        std::string changed = text.value_or("");
        const size_t row = changed.find(kFirstMonster);
        EXPECT_NE(row, std::string::npos);
        if (row != std::string::npos)
            changed.replace(row, std::string(kFirstMonster).size(), kStrongerFirstMonster);
        return changed;
    }
};

TEST_F(ResumeScreen, AnInterruptedRunIsOfferedOnTheFightButtonWithItsWave) {
    Boot();
    EXPECT_EQ(Home().OfferedRun(), std::nullopt);
    EXPECT_FALSE(Visible(UIType::MainUI, "abandon"));
    ASSERT_NO_FATAL_FAILURE(InterruptARun());
    ASSERT_TRUE(Home().OfferedRun().has_value());
    EXPECT_EQ(Label(UIType::MainUI, "fight/caption"),
              LanguageManager::Instance().GetText(MainUI::ContinueTextId));
    EXPECT_EQ(Label(UIType::MainUI, "fight/wave"),
              LanguageManager::Instance().GetFormatText(MainUI::RunWaveTextId, {"1"}));
    EXPECT_TRUE(Visible(UIType::MainUI, "abandon"));
    // Continuing takes the run up: the battle goes on with its serial, not a new one.
    const int serial = Home().OfferedRun()->serial;
    Tap(UIType::MainUI, "fight");
    ASSERT_TRUE(RunUntil([] { return Referee() && Referee()->IsTurnSaved(); }, 20.0f));
    EXPECT_EQ(RefereeSystem::Serial, serial);
}

TEST_F(ResumeScreen, AbandoningAsksFirstThenBanksTheRunOnceAndSpendsItsSnapshot) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(InterruptARun());
    ASSERT_TRUE(Home().OfferedRun().has_value());
    RunSnapshot run = *Home().OfferedRun();
    // A run with gold to bank, as a later turn keeps it.
    run.gold = 37;
    run.wave = 3;
    ASSERT_TRUE(RunSnapshotFile::Write(run));
    Boot(/*restart=*/true);
    Player().Coin(100);

    Tap(UIType::MainUI, "abandon");
    EXPECT_TRUE(Home().IsAbandonAsked());
    Tap(UIType::MainUI, "confirm/panel/keep");
    EXPECT_FALSE(Home().IsAbandonAsked());
    EXPECT_TRUE(RunSnapshotFile::Exists());
    EXPECT_EQ(Player().Coin(), 100);

    Tap(UIType::MainUI, "abandon");
    Tap(UIType::MainUI, "confirm/panel/abandon");
    EXPECT_FALSE(Home().IsAbandonAsked());
    EXPECT_EQ(Player().Coin(), 137);
    EXPECT_EQ(Player().HistoryWave(), 3);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::LastBankedRun), run.serial);
    EXPECT_FALSE(RunSnapshotFile::Exists());
    EXPECT_EQ(Label(UIType::MainUI, "top/coin/label"), "137");
    EXPECT_EQ(Label(UIType::MainUI, "fight/caption"),
              LanguageManager::Instance().GetText(MainUI::FightTextId));
    EXPECT_FALSE(Visible(UIType::MainUI, "abandon"));
    // The run's report is written once, with the totals the snapshot kept.
    std::ifstream reports(engine::Paths::DataDirectory() / "runs.jsonl");
    std::string report;
    ASSERT_TRUE(std::getline(reports, report));
    EXPECT_NE(report.find(R"("wave":3,)"), std::string::npos) << report;
    EXPECT_NE(report.find(R"("gold":37,)"), std::string::npos) << report;
    EXPECT_NE(report.find(R"("turns":1,)"), std::string::npos) << report;
    EXPECT_NE(report.find(R"("revived":false,"end":"left")"), std::string::npos) << report;
    EXPECT_FALSE(std::getline(reports, report)) << "a second report: " << report;

    Boot(/*restart=*/true);
    EXPECT_EQ(Home().OfferedRun(), std::nullopt);
    EXPECT_EQ(Player().Coin(), 137);
}

TEST_F(ResumeScreen, ARunAbandonedWhileTheStoreCannotBeWrittenKeepsItsSnapshotAndItsGold) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(InterruptARun());
    RunSnapshot run = *Home().OfferedRun();
    run.gold = 37;
    ASSERT_TRUE(RunSnapshotFile::Write(run));
    Boot(/*restart=*/true);
    Player().Coin(100);

    // The store's file as the disk holds it, and nothing can be renamed over it meanwhile.
    const std::filesystem::path prefs = engine::PlayerPrefs::Store().File();
    const std::filesystem::path onDisk = prefs.string() + ".on-disk";
    std::filesystem::rename(prefs, onDisk);
    std::filesystem::create_directories(prefs / "inside");
    Tap(UIType::MainUI, "abandon");
    Tap(UIType::MainUI, "confirm/panel/abandon");
    EXPECT_EQ(Player().Coin(), 137);
    EXPECT_FALSE(engine::PlayerPrefs::Store().Saved());
    EXPECT_TRUE(RunSnapshotFile::Exists());
    EXPECT_EQ(Home().OfferedRun(), std::nullopt);  // banked for this session

    // Closed before the store could be written: the run is offered again, gold and all.
    std::filesystem::remove_all(prefs);
    std::filesystem::rename(onDisk, prefs);
    Boot(/*restart=*/true);
    EXPECT_EQ(Player().Coin(), 100);
    ASSERT_TRUE(Home().OfferedRun().has_value());
    EXPECT_EQ(Home().OfferedRun()->gold, 37);
    Tap(UIType::MainUI, "abandon");
    Tap(UIType::MainUI, "confirm/panel/abandon");
    EXPECT_EQ(Player().Coin(), 137);
    EXPECT_FALSE(RunSnapshotFile::Exists());
}

TEST_F(ResumeScreen, ASnapshotBankedAlreadyIsRemovedAndNeverBankedTwice) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(InterruptARun());
    const int serial = Home().OfferedRun()->serial;
    // Killed between the banking and the removal: the banking recorded the serial.
    GamePrefs::Set(PrefKeys::LastBankedRun, serial);
    Boot(/*restart=*/true);
    EXPECT_EQ(Home().OfferedRun(), std::nullopt);
    EXPECT_FALSE(RunSnapshotFile::Exists());
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(ResumeScreen, ARunFromAnotherTableSetIsKeptAsideAndTheGameStartsAtHome) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(InterruptARun());
    ASSERT_TRUE(Home().OfferedRun().has_value());
    const std::string changed = ChangedMonsterTable();
    {
        referee_test::TableSet tables({{"MonsterData", changed}});
        Boot(/*restart=*/true);
        EXPECT_TRUE(IsShown(UIType::MainUI));
        EXPECT_EQ(Home().OfferedRun(), std::nullopt);
        EXPECT_EQ(Label(UIType::MainUI, "fight/caption"),
                  LanguageManager::Instance().GetText(MainUI::FightTextId));
        EXPECT_FALSE(Visible(UIType::MainUI, "abandon"));
        EXPECT_FALSE(RunSnapshotFile::Exists());
        EXPECT_EQ(KeptAside().size(), 1u);
        // The fight button starts a new run.
        Tap(UIType::MainUI, "fight");
        ASSERT_TRUE(RunUntil([] { return Referee() && Referee()->Turn() == 1; }, 20.0f));
        EXPECT_EQ(RefereeSystem::Wave, 1);
        EXPECT_EQ(RefereeSystem::Gold, 0);
        Kit().Quit();
    }
}

}  // namespace
}  // namespace Tezmo::screens_test
