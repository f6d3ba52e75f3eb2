/*
 * Plays the strength choice through the booted game: experience is sent as a message, the growth
 * component opens the dialog, and a tap on a card grants a strength and closes the dialog once the
 * cards have animated. Game time stands still meanwhile, so the tests advance frames with RunFor
 * and look at chosen moments of the animation. The fixture reads cards, stars and texts by node
 * path and the hero's levels from his GrowupSystem. A separate parameterized suite checks the
 * number in a card's description without booting the game.
 */
#include <any>
#include <set>
#include <string>
#include <vector>

#include "DialogKit.h"
#include "config/HeroSkillDataManager.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/system/StrengthSystem.h"
#include "third/LanguageManager.h"
#include "ui/view/GrowupUI.h"
#include "ui/widget/StrengthWidget.h"

namespace Tezmo::dialogs_test {
namespace {

using Framework::Scripts::Table::Data::HeroSkillData;
using Framework::Scripts::Table::Data::HeroSkillDataManager;

std::string CardPath(int index) {
    return "cards/card" + std::to_string(index);
}

// The strength choice as the hero's growth component opens it at a level-up.
class GrowupDialog : public DialogTest {
protected:
    void SetUp() override {
        Boot();
        _growup = MakeHero();
        Frames(2);
    }

    // Enough experience for `levels` level-ups, then the 0.5 s wait before the offer.
    void LevelUp(int levels = 1) {
        EventManager::Instance().SendMessage(MessageType::LOCAL_GET_EXP,
                                             {std::any(levels * GrowupSystem::ExpPerLevel)});
        ASSERT_TRUE(RunUntil([] { return IsShown(UIType::GrowupUI); }, 2.0f));
        Frames(15);
    }
    // The dialog shown again with the given ids, as the growth component does for the next
    // level.
    void Offer(const std::vector<int>& ids) {
        UI().OpenUI(UIType::GrowupUI, {std::any(ids)});
        Frames(15);
    }

    static GrowupUI* Dialog() { return View<GrowupUI>(UIType::GrowupUI); }
    static StrengthWidget* Card(int index) {
        engine::GameObject* node = Node(UIType::GrowupUI, CardPath(index));
        return node ? node->GetComponent<StrengthWidget>() : nullptr;
    }
    static float Alpha(int index) {
        return Node(UIType::GrowupUI, CardPath(index))
            ->GetComponent<engine::CanvasGroup>()
            ->alpha();
    }
    static bool StarShown(int card, int star) {
        return Visible(UIType::GrowupUI, CardPath(card) + "/stars/star" + std::to_string(star));
    }
    // A star has two layers: its own node is shown for each level the strength can have, and the
    // Light child for each level owned. A star can thus be shown and unlit. Indices start at 0, so
    // level 1 lights star0.
    static bool StarLit(int card, int star) {
        return Visible(UIType::GrowupUI,
                       CardPath(card) + "/stars/star" + std::to_string(star) + "/Light");
    }
    void Choose(int index) { Tap(UIType::GrowupUI, CardPath(index) + "/button"); }
    // Only for ids that have a record, since the result is dereferenced at once.
    static const HeroSkillData& Row(int id) {
        return *HeroSkillDataManager::Instance().GetItem(id);
    }

    GrowupSystem* _growup = nullptr;
};

TEST_F(GrowupDialog, ALevelUpStopsTheGameAndOffersThreeDistinctCards) {
    LevelUp();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // The ids are taken from the growth component instead of being fixed here, and each card is
    // then compared with the table row of the id it was given.
    const std::vector<int> offer = _growup->GetOfferIDs();
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), 3u);
    const LanguageManager& language = LanguageManager::Instance();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(offer[i]);
        const HeroSkillData& row = Row(offer[i]);
        EXPECT_EQ(Card(i)->GetStrengthId(), offer[i]);
        EXPECT_EQ(Label(UIType::GrowupUI, CardPath(i) + "/button/title"),
                  language.GetText(row.Name));
        EXPECT_EQ(Label(UIType::GrowupUI, CardPath(i) + "/button/rank"),
                  language.GetText(row.RankName));
        EXPECT_FALSE(Label(UIType::GrowupUI, CardPath(i) + "/button/desc").empty());
        auto* background =
            Node(UIType::GrowupUI, CardPath(i) + "/button")->GetComponent<engine::Image>();
        EXPECT_EQ(background->sprite(), "Texture/bgRank_" + std::to_string(row.Rank));
        auto* icon =
            Node(UIType::GrowupUI, CardPath(i) + "/button/icon")->GetComponent<engine::RawImage>();
        EXPECT_EQ(icon->textureName(), "Texture/" + row.Icon);
        EXPECT_FALSE(Visible(UIType::GrowupUI, CardPath(i) + "/selected"));
    }
    EXPECT_FALSE(Visible(UIType::GrowupUI, "mask"));
}

TEST_F(GrowupDialog, TheChoiceGrantsOneLevelAndResumesTheBattle) {
    LevelUp();
    const int chosen = _growup->GetOfferIDs()[1];
    const int before = _growup->GetStrengLv(chosen);
    Choose(1);
    // The strength goes up with the tap, before the fades have run. The hero's own Level is
    // counted later, when the choice completes.
    EXPECT_EQ(_growup->GetStrengLv(chosen), before + 1);
    EXPECT_TRUE(Visible(UIType::GrowupUI, "mask"));
    EXPECT_TRUE(Visible(UIType::GrowupUI, CardPath(1) + "/selected"));
    // Three cards less the chosen one.
    EXPECT_EQ(Dialog()->DisappearNum(), 2);
    // The cards animate while game time stands still.
    RunFor(0.7f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_LT(Alpha(0), 1.0f);
    EXPECT_LT(Alpha(2), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    EXPECT_GT(Card(1)->transform().position().y, 0.0f);
    // Brings the total to about 1.7 s after the tap. At 0.7 s the dialog was still open and time
    // stopped; by now it must have closed and time must run again. Exp is back to 0 because the
    // level used up exactly what LevelUp sent.
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(IsShown(UIType::GrowupUI));
    EXPECT_EQ(_growup->Level(), 1);
    EXPECT_EQ(_growup->Exp(), 0);
}

TEST_F(GrowupDialog, ASecondTapDuringTheFadesHitsTheMask) {
    LevelUp();
    const std::vector<int> offer = _growup->GetOfferIDs();
    const int other = _growup->GetStrengLv(offer[2]);
    Choose(0);
    // Uses the node overload, which skips the on-screen check, and presses the centre of the third
    // card. The mask raised by the first choice lies over it and takes the press, so the level
    // read beforehand must not change.
    Tap(Node(UIType::GrowupUI, CardPath(2) + "/button"));
    EXPECT_EQ(_growup->GetStrengLv(offer[2]), other);
    RunFor(2.0f);
    EXPECT_EQ(_growup->Level(), 1);
}

TEST_F(GrowupDialog, StarsShowTheLevelsAndTheDescriptionTheNextOne) {
    LevelUp();
    // Set before Offer, because the card shows the level the strength has when the dialog opens.
    _growup->SetStrengthLv(12, 1);  // ricochet owned at level 1 of 3
    Offer({12, 1, 14});
    const LanguageManager& language = LanguageManager::Instance();
    // Ricochet: three stars, the first lit; the text gives level 2's value.
    EXPECT_TRUE(StarShown(0, 0) && StarShown(0, 1) && StarShown(0, 2));
    EXPECT_TRUE(StarLit(0, 0));
    EXPECT_FALSE(StarLit(0, 1));
    EXPECT_EQ(Label(UIType::GrowupUI, CardPath(0) + "/button/desc"),
              language.GetFormatText(Row(12).Detail, {"2", "0"}));
    // Gold: no levels, no stars, the value of one level.
    EXPECT_FALSE(StarShown(1, 0));
    EXPECT_EQ(Label(UIType::GrowupUI, CardPath(1) + "/button/desc"),
              language.GetFormatText(Row(1).Detail, {"50", "0"}));
    // Whirlwind, not owned: (0.5 + 0.25) x 100.
    EXPECT_FALSE(StarLit(2, 0));
    EXPECT_EQ(Label(UIType::GrowupUI, CardPath(2) + "/button/desc"),
              language.GetFormatText(Row(14).Detail, {"75", "0"}));

    // Taking level 2 lights the second star on the card that is already on screen, while the third
    // stays dark.
    Choose(0);
    EXPECT_EQ(_growup->GetStrengLv(12), 2);
    EXPECT_TRUE(StarLit(0, 1));
    EXPECT_FALSE(StarLit(0, 2));
}

TEST_F(GrowupDialog, TheNewStarLightsOnlyWhenThereIsOne) {
    LevelUp();
    _growup->SetStrengthLv(12, 3);  // at its last level
    Offer({12, 2});
    EXPECT_TRUE(StarLit(0, 0) && StarLit(0, 1) && StarLit(0, 2));
    // Created after Offer, so it hears only what the tap causes. With 3 of 3 levels owned there is
    // no star3 to light, and the choice must pass over that without logging an error.
    engine::LogCapture logs;
    Choose(0);
    EXPECT_TRUE(StarLit(0, 2));
    EXPECT_FALSE(logs.Contains(engine::LogLevel::Error, "StrengthWidget"));
}

TEST_F(GrowupDialog, ShowingAgainResetsTheCardsAndForgetsTheOldFades) {
    LevelUp();
    Choose(0);
    RunFor(0.8f);
    // Makes sure the fades of the first choice are really under way; otherwise the rest of the
    // test would prove nothing.
    ASSERT_LT(Alpha(1), 1.0f);
    Offer({3, 4, 5});
    EXPECT_EQ(Dialog()->DisappearNum(), 0);
    EXPECT_FALSE(Visible(UIType::GrowupUI, "mask"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Alpha(i), 1.0f);
        EXPECT_FLOAT_EQ(Card(i)->transform().position().y, 0.0f);
        EXPECT_FLOAT_EQ(Card(i)->transform().localScale().x, 1.0f);
        EXPECT_FALSE(Visible(UIType::GrowupUI, CardPath(i) + "/selected"));
    }
    // The fades of the first choice never complete this one.
    RunFor(2.0f);
    EXPECT_TRUE(IsShown(UIType::GrowupUI));
    EXPECT_EQ(_growup->Level(), 0);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    Choose(2);
    RunFor(1.7f);
    EXPECT_EQ(_growup->Level(), 1);
    EXPECT_FALSE(IsShown(UIType::GrowupUI));
}

TEST_F(GrowupDialog, TwoLevelUpsOfferTwoFreshChoicesInARow) {
    // Experience for both levels arrives in one message. The second offer is already open 1.7 s
    // after the first tap, with time still stopped, and time resumes once the second choice is
    // done.
    LevelUp(2);
    Choose(0);
    RunFor(1.7f);
    ASSERT_TRUE(IsShown(UIType::GrowupUI));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // Both offers use the same card nodes, so what the first choice left behind in alpha, position
    // and mask has to be undone.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Alpha(i), 1.0f);
        EXPECT_FLOAT_EQ(Card(i)->transform().position().y, 0.0f);
    }
    EXPECT_FALSE(Visible(UIType::GrowupUI, "mask"));
    Choose(2);
    RunFor(1.7f);
    EXPECT_FALSE(IsShown(UIType::GrowupUI));
    EXPECT_EQ(_growup->Level(), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GrowupDialog, AShortOfferShowsOneCardPerStrengthAndStillCompletes) {
    LevelUp();
    Offer({3});
    EXPECT_TRUE(Visible(UIType::GrowupUI, CardPath(0)));
    EXPECT_FALSE(Visible(UIType::GrowupUI, CardPath(1)));
    EXPECT_FALSE(Visible(UIType::GrowupUI, CardPath(2)));
    // With a single card there is no other card to fade, so the dialog cannot wait for one to
    // vanish. It must still stay open past 1.0 s and be closed by 1.7 s, the same time by which
    // three cards are done.
    Choose(0);
    EXPECT_EQ(_growup->GetStrengLv(3), 1);
    RunFor(1.0f);
    EXPECT_TRUE(IsShown(UIType::GrowupUI));
    RunFor(0.7f);
    EXPECT_FALSE(IsShown(UIType::GrowupUI));
    EXPECT_EQ(_growup->Level(), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GrowupDialog, AnIdWithoutARecordIsLoggedAndItsCardPutAway) {
    LevelUp();
    // Must be in place before Offer, as the missing record is reported when the cards are filled.
    engine::LogCapture logs;
    Offer({999, 3, 4});
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "strengID is null : 999"));
    EXPECT_FALSE(Visible(UIType::GrowupUI, CardPath(0)));
    EXPECT_TRUE(Visible(UIType::GrowupUI, CardPath(1)));
    // With the first card put away, only the third is left to fade beside the chosen one, and the
    // choice must complete all the same.
    Choose(1);
    RunFor(1.7f);
    EXPECT_EQ(_growup->Level(), 1);
    EXPECT_FALSE(IsShown(UIType::GrowupUI));
}

// The first four numbers go into the table row; nowLv is the level owned before the choice, so 0
// means not owned yet.
struct ValueCase {
    float init;
    float value;
    int showAdd;
    int maxNum;
    int nowLv;
    std::string text;
};

class StrengthValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StrengthValue, TheDescriptionNumberIsTheNextLevelsValue) {
    const ValueCase c = GetParam();
    HeroSkillData data;
    data.InitValue = c.init;
    data.Value = c.value;
    data.ShowAdd = c.showAdd;
    data.MaxNum = c.maxNum;
    EXPECT_EQ(StrengthWidget::FloatText(StrengthWidget::NextValue(data, c.nowLv)), c.text);
}

// With MaxNum set, the number is (InitValue + Value x (nowLv + 1)) x ShowAdd: the far hit row
// gives (0.25 + 0.25 x 2) x 100 = 75. With MaxNum 0 the owned level does not count, so 0.25 x 100
// stays 25 even at level 3. Neither 0.08 nor 0.1 has an exact float form, yet the texts must read
// 24 and 0.1 without stray digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, StrengthValue,
    ::testing::Values(ValueCase{0.0f, 50.0f, 1, 0, 0, "50"},     // gold, no levels
                      ValueCase{0.0f, 0.25f, 100, 0, 3, "25"},   // levels ignored without MaxNum
                      ValueCase{0.0f, 0.08f, 100, 3, 2, "24"},   // third level
                      ValueCase{0.5f, 0.25f, 100, 3, 0, "75"},   // whirlwind
                      ValueCase{0.25f, 0.25f, 100, 3, 1, "75"},  // far hit, second level
                      ValueCase{0.0f, 0.1f, 1, 3, 0, "0.1"}));   // a fraction stays one

}  // namespace
}  // namespace Tezmo::dialogs_test
