/*
 * Checks that closing the tutorial view stores the First preference at once, that the pointing
 * hand then stays away after a restart, and that the view opens over the home screen instead of
 * replacing it.
 */
#include "ScreenKit.h"
#include "data/GamePrefs.h"

namespace Tezmo::screens_test {
namespace {

class TutorialView : public ScreenTest {};

TEST_F(TutorialView, ClosingItStoresFirstAndRetiresTheHand) {
    Boot();
    EXPECT_FALSE(GamePrefs::Has(PrefKeys::First));
    UI().OpenUI(UIType::NewBeeUI);
    Frames(20);
    ASSERT_TRUE(IsShown(UIType::NewBeeUI));
    Tap(UIType::NewBeeUI, "panel/close");
    EXPECT_FALSE(IsShown(UIType::NewBeeUI));
    EXPECT_EQ(GamePrefs::Get(PrefKeys::First), 1);
    Frames(30);
    EXPECT_FALSE(Visible(UIType::NewBeeUI, ""));

    // The second boot makes the stored value, not the state of the running game, decide about the
    // hand.
    Boot(/*restart=*/true);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::First), 1);
    EXPECT_FALSE(Visible(UIType::MainUI, "finger"));
}

TEST_F(TutorialView, ItIsShownOverWhatIsOpen) {
    Boot();
    UI().OpenUI(UIType::NewBeeUI);
    EXPECT_TRUE(IsShown(UIType::MainUI));
    EXPECT_TRUE(IsShown(UIType::NewBeeUI));
}

}  // namespace
}  // namespace Tezmo::screens_test
