#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "StrengthFixture.h"
#include "common/MessageType.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "game/role/Skill/NormalBuff.h"
#include "game/system/GrowupSystem.h"
#include "game/system/StrengthSystem.h"

namespace Tezmo::StrengthTesting {
namespace {

// Gives the tests a table with the normal attack, six strengths open to the hero and one meant for
// another hero. Tests that need other rows call UseSkills again before MakeHero.
class Growup : public StrengthTest {
protected:
    void SetUp() override {
        // The base SetUp comes first, since it creates the engine and registers the components
        // that the tests use.
        StrengthTest::SetUp();
        std::vector<Row> rows = {NormalAttackRow()};
        for (int id = 1; id <= 6; ++id)
            rows.push_back(Row{.Id = id, .Type = 2, .Value = 0.1f, .ActionLevel = 2});
        // Belongs to hero 102, so it must not turn up in an offer to the default hero 101. The
        // rows above keep HeroId -1 and can be offered to him.
        rows.push_back(Row{.Id = 30, .HeroId = 102, .Type = 2});
        UseSkills(rows);
    }

    // TestHero and its id are in place before GrowupSystem is added, so the growth component can
    // find its hero from the start.
    GrowupSystem* MakeHero(int heroId = 101) {
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<TestHero>()->attr.Id = heroId;
        return object->AddComponent<GrowupSystem>();
    }
    // Null until the dialog has been opened for the first time. After that the same view stays
    // around while hidden, so its shows list counts all openings in a test.
    static TestGrowupView* Dialog() {
        return dynamic_cast<TestGrowupView*>(
            GameFacade::Instance().TzUIManager().GetUI(UIType::GrowupUI));
    }
    static bool DialogShown() {
        const TestGrowupView* view = Dialog();
        return view && view->gameObject().activeSelf();
    }
    // The dialog's part of a choice: grant the first card, then report the end.
    static void Choose(GrowupSystem* growup) {
        // A failed ASSERT returns from Choose alone and the calling test goes on. It keeps front()
        // from being called on an empty offer.
        ASSERT_FALSE(growup->GetOfferIDs().empty());
        // The grant has to come before the report, because StrengthVictory may draw the next offer
        // at once and that offer depends on what the hero already owns.
        growup->SetStrengthLv(growup->GetOfferIDs().front(), 1);
        growup->StrengthVictory();
    }
};

// No message has been sent yet: wave 1's record and the normal attack must be there from the
// start.
TEST_F(Growup, StartsWithTheNormalAttackAndTheFirstWave) {
    GrowupSystem* growup = MakeHero();
    ASSERT_NE(growup->StrengthSystem(), nullptr);
    EXPECT_EQ(growup->GetStrengLv(7), 1);
    ASSERT_NE(growup->GetLevelData(), nullptr);
    EXPECT_EQ(growup->GetLevelData()->Wave, 1);
    EXPECT_EQ(growup->Level(), 0);
    EXPECT_EQ(growup->Exp(), 0);
    EXPECT_FALSE(growup->IsPlaying());
}

// gain is xp x (1 + xpBonus): 3 x (1 + 2) = 9, and a bonus of -1 gives 50 x 0 = 0. The gains stay
// below 100 so that no level-up interferes. name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct GainCase {
    std::string name;
    int xpBonus;
    int xp;
    int gain;
};

class GrowupGain : public Growup, public ::testing::WithParamInterface<GainCase> {};

TEST_P(GrowupGain, AKillGivesItsExperienceTimesTheWaveBonus) {
    const GainCase& c = GetParam();
    // The bonus sits in wave 2's record and wave 1 has none, so the wave message must take effect
    // before the kill for the gain to be right.
    UseLevels({0, c.xpBonus});
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_WAVE_UPDATE, 2);
    MessageLog log(MessageType::LOCAL_EXP_UPDATE);
    Send(MessageType::LOCAL_GET_EXP, c.xp);
    EXPECT_EQ(growup->Exp(), c.gain);
    // One update is sent per kill even when the gain is 0, as in the cases "nothing" and
    // "negative_bonus".
    EXPECT_EQ(log.Ints(MessageType::LOCAL_EXP_UPDATE), std::vector<int>{c.gain});
}

INSTANTIATE_TEST_SUITE_P(Cases, GrowupGain,
                         ::testing::Values(GainCase{"no_bonus", 0, 10, 10},
                                           GainCase{"bonus_2", 2, 3, 9},
                                           GainCase{"bonus_1", 1, 45, 90},
                                           GainCase{"nothing", 3, 0, 0},
                                           GainCase{"negative_bonus", -1, 50, 0},
                                           GainCase{"bonus_past_int", INT_MAX, 10, INT_MAX},
                                           GainCase{"xp_past_int", 1, INT_MAX, INT_MAX}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Growup, ExperienceStopsAtTheLargestIntInsteadOfWrapping) {
    UseLevels({0});
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_GET_EXP, INT_MAX - 5);
    Send(MessageType::LOCAL_GET_EXP, 10);
    EXPECT_EQ(growup->Exp(), INT_MAX);
}

// The table has just wave 1, with a bonus of 2. Wave 9 is logged as missing and wave 1's bonus
// stays in force: 10 x (1 + 2) = 30.
TEST_F(Growup, AWaveWithoutARecordKeepsTheLastBonus) {
    UseLevels({2});
    GrowupSystem* growup = MakeHero();
    engine::LogCapture logs;
    Send(MessageType::LOCAL_WAVE_UPDATE, 9);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "no LevelData for wave 9"));
    Send(MessageType::LOCAL_GET_EXP, 10);
    EXPECT_EQ(growup->Exp(), 30);
}

// A buff with ActionLevel 2 outlives the first wave change and is gone after the second.
TEST_F(Growup, WavesAgeTheHerosBuffs) {
    GrowupSystem* growup = MakeHero();
    growup->SetStrengthLv(3, 1);  // ActionLevel 2
    Send(MessageType::LOCAL_WAVE_UPDATE, 2);
    EXPECT_EQ(growup->StrengthSystem()->GetBuffs().size(), 1u);
    Send(MessageType::LOCAL_WAVE_UPDATE, 3);
    EXPECT_TRUE(growup->StrengthSystem()->GetBuffs().empty());
}

// Follows one level-up from start to end: 95 + 10 = 105 passes 100, and the points stay at 105
// until the choice is reported.
TEST_F(Growup, HundredPointsPauseTheGameAndOpenTheDialog) {
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_GET_EXP, 95);
    MessageLog log(MessageType::LOCAL_EXP_UPDATE);
    Send(MessageType::LOCAL_GET_EXP, 10);
    EXPECT_EQ(log.Ints(MessageType::LOCAL_EXP_UPDATE), std::vector<int>{105});
    EXPECT_TRUE(growup->IsPlaying());

    // The two runs bracket the wait: nothing has happened after 0.45 s, and by 0.55 s time is
    // stopped and the dialog is open.
    RunFor(0.45);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(DialogShown());
    RunFor(0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(DialogShown());
    ASSERT_EQ(Dialog()->shows.size(), 1u);
    const std::vector<int> offer = Dialog()->shows[0];
    EXPECT_EQ(offer, growup->GetOfferIDs());
    EXPECT_EQ(offer.size(), 3u);
    EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), 3u);
    EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).count(30), 0u);

    // Game time stands still while the player looks at the cards.
    const double gameTime = engine::Time::time();
    // Counted in frames, because the engine's frames go on while game time does not move.
    Frames(30);
    EXPECT_DOUBLE_EQ(engine::Time::time(), gameTime);

    log.Clear();
    // Takes the second card, so the test does not rest on the first one being chosen.
    const int chosen = offer[1];
    growup->SetStrengthLv(chosen, 1);
    EXPECT_EQ(growup->GetStrengLv(chosen), 1);
    growup->StrengthVictory();
    EXPECT_EQ(growup->Exp(), 5);
    EXPECT_EQ(growup->Level(), 1);
    EXPECT_EQ(log.Ints(MessageType::LOCAL_EXP_UPDATE), std::vector<int>{5});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(growup->IsPlaying());
    // Time runs again within StrengthVictory itself, but the dialog is hidden one frame later.
    Frame();
    EXPECT_FALSE(DialogShown());
}

// 250 points are worth two levels: 250 to 150 after the first choice, then 50, which is too little
// for a third dialog. The half-second wait comes before the first dialog alone.
TEST_F(Growup, OneBigGainOffersOneDialogPerLevel) {
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_GET_EXP, 250);
    RunFor(0.55);
    ASSERT_EQ(Dialog()->shows.size(), 1u);

    Choose(growup);
    // The second offer follows at once, with time still stopped.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(growup->IsPlaying());
    ASSERT_EQ(Dialog()->shows.size(), 2u);
    EXPECT_EQ(growup->Exp(), 150);

    Choose(growup);
    EXPECT_EQ(growup->Exp(), 50);
    EXPECT_EQ(growup->Level(), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(growup->IsPlaying());
    EXPECT_EQ(Dialog()->shows.size(), 2u);
}

// The second gain neither restarts the wait nor starts another: 0.2 s + 0.35 s is still enough for
// one dialog. The joined 210 points then give two levels and leave 10.
TEST_F(Growup, AKillDuringTheWaitJoinsTheSequence) {
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_GET_EXP, 120);
    RunFor(0.2);
    Send(MessageType::LOCAL_GET_EXP, 90);
    EXPECT_EQ(growup->Exp(), 210);
    RunFor(0.35);
    ASSERT_EQ(Dialog()->shows.size(), 1u);
    Choose(growup);
    EXPECT_EQ(Dialog()->shows.size(), 2u);
    Choose(growup);
    EXPECT_EQ(growup->Exp(), 10);
    EXPECT_EQ(growup->Level(), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Growup, TheWaitStandsStillWhileAnotherDialogStopsTime) {
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_GET_EXP, 100);
    RunFor(0.2);
    GameSpeed& speed = GameFacade::Instance().GameSpeed();
    speed.Hold(TimeHold::ReliveDialog);
    Frames(120);
    EXPECT_EQ(Dialog(), nullptr);
    speed.Release(TimeHold::ReliveDialog);
    RunFor(0.35);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->shows.size(), 1u);
    EXPECT_TRUE(growup->IsPlaying());
}

// Covers the single frame in which the choice is done but the dialog is still active. A level
// reached then starts no sequence, and time passing does not start one either; it takes another
// gain, here 1 point, for a total of 101.
TEST_F(Growup, AGainWhileTheDialogIsStillShownWaitsForTheNextGain) {
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_GET_EXP, 100);
    RunFor(0.55);
    Choose(growup);
    // The dialog hides in the next frame: a level reached now is offered at the next gain.
    ASSERT_TRUE(DialogShown());
    Send(MessageType::LOCAL_GET_EXP, 100);
    EXPECT_FALSE(growup->IsPlaying());
    Frame();
    ASSERT_FALSE(DialogShown());
    RunFor(0.6);
    EXPECT_EQ(Dialog()->shows.size(), 1u);

    Send(MessageType::LOCAL_GET_EXP, 1);
    EXPECT_TRUE(growup->IsPlaying());
    RunFor(0.55);
    EXPECT_EQ(Dialog()->shows.size(), 2u);
    EXPECT_EQ(growup->Exp(), 101);
}

// The component has to restore the time scale when it is destroyed, or whatever comes after the
// battle would stand still. growup must not be used once the frame has run.
TEST_F(Growup, LeavingTheBattleWithTheDialogOpenGivesTimeBack) {
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_GET_EXP, 100);
    RunFor(0.55);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    engine::GameObject::Destroy(&growup->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The destroyed hero no longer listens.
    EXPECT_FALSE(EventManager::Instance().HasListener(MessageType::LOCAL_GET_EXP));
    // With the listener gone this message reaches nobody. A listener left behind would be called
    // on a destroyed component.
    Send(MessageType::LOCAL_GET_EXP, 500);
}

// The hero goes 0.2 s into the wait. Running 0.6 s more passes the point where the dialog would
// have opened, so a wait that outlived him would show here.
TEST_F(Growup, LeavingTheBattleDuringTheWaitOpensNothing) {
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_GET_EXP, 100);
    RunFor(0.2);
    engine::GameObject::Destroy(&growup->gameObject());
    RunFor(0.6);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Growup, ATimeStopOfAnotherDialogIsNotUndoneByTheHero) {
    GrowupSystem* growup = MakeHero();
    GameSpeed& speed = GameFacade::Instance().GameSpeed();
    speed.Hold(TimeHold::ReliveDialog);
    engine::GameObject::Destroy(&growup->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    speed.Release(TimeHold::ReliveDialog);
}

// Two strengths are eligible, so two cards are offered rather than three. They are compared as a
// set because the order of the cards does not matter here.
TEST_F(Growup, FewerEligibleStrengthsGiveFewerCards) {
    UseSkills({NormalAttackRow(), Row{.Id = 3, .Type = 2}, Row{.Id = 4, .Type = 2},
               Row{.Id = 30, .HeroId = 102, .Type = 2}});
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_GET_EXP, 100);
    RunFor(0.55);
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_EQ(Dialog()->shows.size(), 1u);
    EXPECT_EQ(std::set<int>(Dialog()->shows[0].begin(), Dialog()->shows[0].end()),
              (std::set<int>{3, 4}));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    Choose(growup);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// With no card to offer, both levels are settled in one go: 220 - 200 = 20. The update list holds
// 220 and 20 but no 120, so listeners do not see the step in between.
TEST_F(Growup, NothingEligibleResumesWithoutADialog) {
    UseSkills({NormalAttackRow(), Row{.Id = 30, .HeroId = 102, .Type = 2}});
    GrowupSystem* growup = MakeHero();
    MessageLog log(MessageType::LOCAL_EXP_UPDATE);
    engine::LogCapture logs;
    Send(MessageType::LOCAL_GET_EXP, 220);
    RunFor(0.55);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(growup->IsPlaying());
    EXPECT_EQ(growup->Level(), 2);
    EXPECT_EQ(growup->Exp(), 20);
    EXPECT_EQ(log.Ints(MessageType::LOCAL_EXP_UPDATE), (std::vector<int>{220, 20}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "no strength can be offered"));
}

// The first choice uses up strength 8, so the offer for the second level is empty. That level
// still counts and costs its 100 points, and time runs again without a second dialog.
TEST_F(Growup, NothingLeftForTheSecondLevelEndsTheSequence) {
    // One strength that can be taken once: the second level has nothing to offer.
    UseSkills({NormalAttackRow(), Row{.Id = 8, .Type = 2, .MaxNum = 1}});
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_GET_EXP, 200);
    RunFor(0.55);
    ASSERT_EQ(growup->GetOfferIDs(), std::vector<int>{8});
    Choose(growup);
    EXPECT_EQ(Dialog()->shows.size(), 1u);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(growup->IsPlaying());
    EXPECT_EQ(growup->Level(), 2);
    EXPECT_EQ(growup->Exp(), 0);
}

// 50 points are no level, so no choice is pending. The call must not take 100 points off or raise
// the level.
TEST_F(Growup, AChoiceReportedWithoutALevelUpIsIgnored) {
    GrowupSystem* growup = MakeHero();
    Send(MessageType::LOCAL_GET_EXP, 50);
    engine::LogCapture logs;
    growup->StrengthVictory();
    EXPECT_EQ(growup->Exp(), 50);
    EXPECT_EQ(growup->Level(), 0);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "StrengthVictory without a level-up"));
}

TEST_F(Growup, WithoutTheDialogTheChoiceStillResumesTheBattle) {
    // No view template at all: opening is logged and the choice arrives by the calls alone.
    UseSkills({NormalAttackRow(), Row{.Id = 3, .Type = 2, .Value = 0.2f, .ActionLevel = 3}});
    GrowupSystem* growup = MakeHero();
    // Changed after the hero is made, so that just the opening of the dialog fails. The tables are
    // read from a directory of their own, and TearDown sets the old root again.
    engine::Paths::SetResourceRoot("/nonexistent-tezmo-resources");
    engine::LogCapture logs;
    Send(MessageType::LOCAL_GET_EXP, 100);
    RunFor(0.55);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "no view template 'view/GrowupUI'"));
    // Time is stopped even though no dialog appeared, so the battle stands still until
    // StrengthVictory is called.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    Choose(growup);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(growup->StrengthSystem()->GetBuffValue().at(Attribute::Attack), 0.2f);
}

// true stops time and false lets it run, the reverse of what a "time on" switch would mean. It
// works without a level-up under way.
TEST_F(Growup, ASetTimeScaleSwitch) {
    GrowupSystem* growup = MakeHero();
    growup->SetTimeScale(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    growup->SetTimeScale(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace Tezmo::StrengthTesting
