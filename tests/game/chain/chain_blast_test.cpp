/*
 * Checks the blast that spreads a hit from one cell to its neighbours: which cells it covers for a
 * given strength, what damage each takes and when it does nothing. Some tests call EndChain
 * directly with a hand-built ChainParam, others let a bullet's Attack fill it in and hand it to
 * the chain. Recorders stand in for occupants where the exact blow matters, while monsters show
 * the health that is left. The blast needs a centre cell in the param; without one it strikes
 * nothing, whatever targets are listed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/Coordinate.h"
#include "game/chain/ChainFixture.h"
#include "game/role/Skill/BlastChain.h"
#include "game/role/Weapon/BlashBullet.h"
#include "game/role/Weapon/PerBullet.h"

namespace Tezmo::ChainTesting {
namespace {

struct CellsCase {
    Coordinate center;
    int m;
    std::vector<Coordinate> cells;
};

class BlastChainTest : public ChainTest {
protected:
    // What a normal or blast bullet hands over when it lands on `target`.
    static ChainParam BulletParam(SuperMan* hero, engine::GameObject* target, Coordinate cell,
                                  int damage, float critiPer) {
        ChainParam param;
        param.Attacker = &hero->gameObject();
        param.Target = target;
        param.Targets = {target};
        param.Coordinate = cell;
        param.Damage = damage;
        // The attributes are copied, so the critical share set next changes this param and not the
        // hero.
        param.Attr = *hero->Attr();
        param.Attr.CritiPer = critiPer;
        return param;
    }
};

TEST_F(BlastChainTest, BlastCellsFollowTheStrengthAndTheBoardsEdge) {
    // Strength 4 takes the orthogonal neighbours and 8 the full ring, while 1 and 5 leave just the
    // centre. Cells off the board are dropped, so a corner yields 3 cells at strength 4 and 4
    // cells at strength 8.
    const std::vector<CellsCase> cases{
        {{5, 3}, 1, {{5, 3}}},
        {{5, 3}, 5, {{5, 3}}},
        {{5, 3}, 4, {{5, 3}, {4, 3}, {5, 2}, {5, 4}, {6, 3}}},
        {{0, 3}, 4, {{0, 3}, {0, 2}, {0, 4}, {1, 3}}},
        {{10, 6}, 4, {{10, 6}, {9, 6}, {10, 5}}},
        {{0, 0}, 8, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {{5, 3}, 8, {{5, 3}, {4, 2}, {4, 3}, {4, 4}, {5, 2}, {5, 4}, {6, 2}, {6, 3}, {6, 4}}},
    };
    for (const CellsCase& each : cases) {
        std::vector<Coordinate> got;
        for (const Lattice* cell : BlastChain::BlastCells(board(), each.center, each.m))
            got.emplace_back(cell->Row(), cell->Col());
        // The vectors are compared in order: the centre comes first, then the neighbours row by
        // row. A repeated cell would fail as well.
        EXPECT_EQ(got, each.cells)
            << "centre " << each.center.X << "," << each.center.Y << " m " << each.m;
    }
}

TEST_F(BlastChainTest, ShippedLevelsGiveTheFourAndTheEightNeighbours) {
    EXPECT_FLOAT_EQ(MakeChain<BlastChain>(13, 1)->GetStrengthValue(), 4.0f);
    EXPECT_FLOAT_EQ(MakeChain<BlastChain>(13, 2)->GetStrengthValue(), 8.0f);
}

TEST_F(BlastChainTest, CornerBlastStrikesEachCellOnceWithTheCriticalShareAndNeverCritically) {
    SuperMan* hero = SpawnHero(10, 3);
    std::vector<RecordingHit*> struck{Recorder(0, 0), Recorder(0, 1), Recorder(1, 0),
                                      Recorder(1, 1)};
    // Touches the blast's corner cell (1, 1) diagonally but lies two steps from the centre, so it
    // must stay untouched.
    RecordingHit* outside = Recorder(2, 2);
    ChainParam param = BulletParam(hero, &struck[0]->gameObject(), {0, 0}, 20, 0.25f);
    MakeChain<BlastChain>(13, 2)->EndChain(param);
    for (RecordingHit* each : struck) {
        ASSERT_EQ(each->blows.size(), 1u);
        // 20 plus the critical share ceil(0.25 * 20) = 5 makes 25. The share is added to every
        // blow, yet the blow is not marked as critical.
        EXPECT_EQ(each->blows[0].Damage, 25);
        EXPECT_FALSE(each->blows[0].IsCriti);
        EXPECT_EQ(each->blows[0].Atker.Get(), &hero->gameObject());
    }
    EXPECT_TRUE(outside->blows.empty());
}

TEST_F(BlastChainTest, TheReleaserInTheBlastIsSparedAndBricksBreak) {
    // The hero stands directly below the target and so inside the blast of 4 around (4, 3); only
    // being the attacker spares him.
    SuperMan* hero = SpawnHero(5, 3);
    Monster* target = Grunt(4, 3);
    ChainParam param = BulletParam(hero, &target->gameObject(), {4, 3}, 20, 0.0f);
    MakeChain<BlastChain>(13, 1)->EndChain(param);
    EXPECT_EQ(HpOf(target), 80);
    EXPECT_EQ(HpOf(hero), 100);
    EXPECT_EQ(TopOf(5, 3), &hero->gameObject());
    // The other three neighbours held bricks, which break and leave their cells empty.
    EXPECT_EQ(TopOf(3, 3), nullptr);
    EXPECT_EQ(TopOf(4, 2), nullptr);
    EXPECT_EQ(TopOf(4, 4), nullptr);
    EXPECT_NE(TopOf(3, 2), nullptr);  // a diagonal is outside a blast of 4
}

TEST_F(BlastChainTest, BlastBulletHarmsOnlyThroughTheChain) {
    SuperMan* hero = SpawnHero(10, 3, 100, 20);
    hero->Attr()->CritiPer = 0.25f;
    Monster* target = Grunt(5, 3);
    Monster* neighbour = Grunt(5, 4);
    auto* bullet = engine::GameObject::Create("bullet")->AddComponent<BlashBullet>();
    bullet->SetAttr(&hero->gameObject(), &target->gameObject(), 1);
    bullet->SetChain({MakeChain<BlastChain>(13, 1)});
    bullet->Attack();
    // 20 - 0 armour, plus ceil(0.25 x 20): once on each cell, the bullet itself adds nothing.
    EXPECT_EQ(HpOf(target), 75);
    EXPECT_EQ(HpOf(neighbour), 75);

    // The same bullet without a chain leaves the target at 75, which shows that the earlier loss
    // came from the blast alone.
    auto* plain = engine::GameObject::Create("bullet")->AddComponent<BlashBullet>();
    plain->SetAttr(&hero->gameObject(), &target->gameObject(), 1);
    plain->Attack();
    EXPECT_EQ(HpOf(target), 75);
}

TEST_F(BlastChainTest, AFixedDamageBulletCarriesNoCellAndBlastsNothing) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* target = Grunt(0, 0);
    RecordingHit* neighbour = Recorder(0, 1);
    auto* bullet = engine::GameObject::Create("bullet")->AddComponent<PerBullet>();
    bullet->SetAttr(&hero->gameObject(), &target->gameObject(), 1);
    bullet->SetDamage(20, false, 1.0f);
    // At level 2 a blast around (0, 0) would reach the recorder at (0, 1), so its empty list shows
    // that the chain struck nothing.
    bullet->SetChain({MakeChain<BlastChain>(13, 2)});
    bullet->Attack();
    EXPECT_EQ(HpOf(target), 80);  // the bullet's own blow only
    EXPECT_TRUE(neighbour->blows.empty());
}

TEST_F(BlastChainTest, TheWhirlwindsCellListBlastsNothing) {
    SuperMan* hero = SpawnHero(0, 0);
    RecordingHit* neighbour = Recorder(0, 1);
    ChainParam param;
    // Target and Coordinate stay unset, and Targets lists the cells' own objects rather than what
    // stands on them.
    param.Attacker = &hero->gameObject();
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}})
        param.Targets.emplace_back(&board().GetLattice(row, col)->gameObject());
    param.IsCriti = true;
    MakeChain<BlastChain>(13, 2)->EndChain(param);
    EXPECT_TRUE(neighbour->blows.empty());
    // The brick on a listed cell survives too, so being in Targets is not enough to be struck.
    EXPECT_NE(TopOf(1, 1), nullptr);
}

}  // namespace
}  // namespace Tezmo::ChainTesting
