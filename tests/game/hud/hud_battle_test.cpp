/*
 * Plays one chain in a booted battle and checks the combo panel and the monsters' hit point bars.
 * The test waits for the player's turn, presses the pointer on a brick beside the hero, then
 * releases it at the same point. ScreenOf turns the cell's world position into the screen point
 * that the backend needs. The steps share one running battle, so their order matters.
 */
#include <vector>

#include "HudKit.h"
#include "engine/render/Camera.h"
#include "game/role/SuperMan.h"

namespace Tezmo::hud_test {
namespace {

// The screen in a real battle: the referee, the board and the link input send what they send
// and the player's finger is the only thing the test adds.
class HudBattle : public HudTest {
protected:
    static engine::Vector2 ScreenOf(const Lattice& cell) {
        engine::Camera* camera = GameFacade::Instance().TzCameraManager().MainCamera();
        const engine::Vector3 screen = camera->WorldToScreenPoint(cell.transform().position());
        return {screen.x, screen.y};
    }
    // A brick next to the hero's cell at (10, 3), where a chain may start.
    static Lattice* BrickNextToHero() {
        // Straight neighbours come before the diagonal ones. A cell whose top object is not a
        // Piece, such as one holding a monster, is passed over.
        const int cells[][2] = {{9, 3}, {10, 2}, {10, 4}, {9, 2}, {9, 4}};
        for (const auto& rc : cells) {
            Lattice* cell = Board()->GetLattice(rc[0], rc[1]);
            engine::GameObject* top = cell ? cell->Peek() : nullptr;
            if (top && top->GetComponent<Piece>()) return cell;
        }
        return nullptr;
    }
    static std::vector<HpWidget*> MonsterBars() {
        std::vector<HpWidget*> bars;
        for (Monster* monster : engine::World::Instance().FindObjectsOfType<Monster>()) {
            if (HpWidget* bar = Hud().GetHpWidget(monster->Attr()->OnlyId)) bars.push_back(bar);
        }
        return bars;
    }
};

TEST_F(HudBattle, AChainSlidesTheComboInShowsTheBarsAndTheWalkSlidesItOut) {
    // WaitForPlayerTurn succeeds at once without a referee, so this check has to come first.
    if (!Referee()) GTEST_SKIP() << "the battle has no referee";
    ASSERT_TRUE(WaitForPlayerTurn());
    const std::vector<HpWidget*> bars = MonsterBars();
    ASSERT_FALSE(bars.empty());
    for (HpWidget* bar : bars)
        EXPECT_FALSE(bar->gameObject().activeSelf());

    Lattice* cell = BrickNextToHero();
    ASSERT_NE(cell, nullptr);
    auto& backend = Kit().app().backend();
    backend.Inject({engine::InputEvent::Type::PointerDown, ScreenOf(*cell)});
    Frames(20);
    EXPECT_TRUE(Hud().IsComboIn());
    EXPECT_EQ(Label("combo/count"), "1 Combo");
    EXPECT_EQ(Label("combo/damage"), "Damage +10%");
    EXPECT_FLOAT_EQ(Hud()._comboContainer->anchoredPosition().x, BattleUI::ComboInX);
    for (HpWidget* bar : bars)
        EXPECT_TRUE(bar->gameObject().activeSelf());

    backend.Inject({engine::InputEvent::Type::PointerUp, ScreenOf(*cell)});
    EXPECT_TRUE(Kit().RunUntil([] { return !Hud().IsComboIn(); }, 10.0f));
    // IsComboIn turns false before the panel has reached its outer place, so the slide gets time
    // to end.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Hud()._comboContainer->anchoredPosition().x, BattleUI::ComboOutX);
}

}  // namespace
}  // namespace Tezmo::hud_test
