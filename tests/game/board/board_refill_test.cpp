/*
 * Follows bricks through their life on a filled board: a hit takes a brick off its cell and back
 * to the pool of its colour, a refill draws from those pools, and Recovery or Release clears the
 * board. Tests empty chosen cells through Piece::Hit, call RestockPieces or Excute, then compare
 * cell contents, idle counts and object identity. Identity matters because pooled bricks are used
 * again rather than created anew. Cells held by a hero or a monster must come through a refill
 * unchanged.
 */
#include <gtest/gtest.h>

#include <set>

#include "BoardActor.h"
#include "BoardFixture.h"
#include "common/MessageType.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/MessageLog.h"
#include "third/GamePool.h"

namespace Tezmo::BoardTesting {
namespace {

using BoardRefillTest = BoardTest;

// Stops at the first cell that does not hold exactly one object with a Piece. A failed ASSERT
// leaves just this helper, so the calling test carries on after it.
void ExpectOneBrickOnEveryCell(const CheckerBoard& board) {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const Lattice* cell = board.GetLattice(r, c);
            ASSERT_EQ(cell->Count(), 1u) << r << "," << c;
            ASSERT_NE(cell->Peek()->GetComponent<Piece>(), nullptr) << r << "," << c;
        }
    }
}

TEST_F(BoardRefillTest, ExcuteRefillsTheEmptyCellsThenEndsTheAction) {
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Sequence(), ActionSequence::Other);
    // Two opposite corners and one inner cell, so a refill that misses the first or last row or
    // column shows up.
    const std::vector<std::pair<int, int>> broken{{0, 0}, {4, 3}, {10, 6}};
    std::set<engine::GameObject*> kept;
    for (const Piece* brick : Bricks(*board))
        kept.insert(&brick->gameObject());
    for (const auto& [r, c] : broken) {
        engine::GameObject* top = board->GetLattice(r, c)->Peek();
        // Broken bricks leave the set, so one that comes out of its pool again counts as new even
        // though it is the same object.
        kept.erase(top);
        top->GetComponent<Piece>()->Hit({});
        EXPECT_EQ(board->GetLattice(r, c)->Peek(), nullptr);
    }

    // The log has to exist before Excute, because the message goes out during that call.
    kit::MessageLog ends(MessageType::LOCAL_END_ACTION);
    board->Excute();
    // The end message is already counted when Excute returns, while the new bricks still have
    // scale zero: the action does not wait for their entrance.
    EXPECT_EQ(ends.Count(), 1u);
    ExpectOneBrickOnEveryCell(*board);
    // The untouched bricks are still the same objects; the new ones start their entrance.
    for (const Piece* brick : Bricks(*board)) {
        const bool isNew = !kept.contains(&brick->gameObject());
        const Locator* locator = brick->GetComponent<Locator>();
        // X holds the row and Y the column, the same order as the pairs in broken.
        const std::pair<int, int> at{locator->X(), locator->Y()};
        // Checks both directions at once: each broken cell has a new brick, and no other cell has
        // one.
        EXPECT_EQ(isNew, std::find(broken.begin(), broken.end(), at) != broken.end());
        if (isNew) {
            EXPECT_EQ(brick->transform().localScale(), engine::Vector3::zero());
        }
    }
    // One second is enough for the entrance to bring the scale from zero to full size.
    Seconds(1.0f);
    for (const Piece* brick : Bricks(*board)) {
        EXPECT_NEAR(brick->transform().localScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(BoardRefillTest, RestockLeavesTheCellsOfTheHeroAndAMonsterAlone) {
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    engine::GameObject* hero = SeatActor(*board, 10, 3);
    // Offsets are given as (right, up) from the anchor cell, and up means a lower row number. From
    // (5, 2), {1, 0} is (5, 3), {0, 1} is (4, 2) and {1, 1} is (4, 3).
    engine::GameObject* monster = SeatActor(*board, 5, 2, {{1, 0}, {0, 1}, {1, 1}});
    // Empty a few cells elsewhere.
    for (const auto& [r, c] : {std::pair{0, 0}, std::pair{6, 6}, std::pair{9, 3}}) {
        board->GetLattice(r, c)->Peek()->GetComponent<Piece>()->Hit({});
    }

    board->RestockPieces();
    const std::set<std::pair<int, int>> actorCells{{10, 3}, {5, 2}, {5, 3}, {4, 2}, {4, 3}};
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const Lattice* cell = board->GetLattice(r, c);
            // A count of 1 holds for the actors' cells too, which shows that the refill stacked no
            // brick on or under them.
            ASSERT_EQ(cell->Count(), 1u) << r << "," << c;
            if (!actorCells.contains({r, c})) {
                EXPECT_NE(cell->Peek()->GetComponent<Piece>(), nullptr) << r << "," << c;
            }
        }
    }
    EXPECT_EQ(board->GetLattice(10, 3)->Peek(), hero);
    // A monster of several cells is one object that sits on top of each of them.
    for (const auto& [r, c] :
         {std::pair{5, 2}, std::pair{5, 3}, std::pair{4, 2}, std::pair{4, 3}}) {
        EXPECT_EQ(board->GetLattice(r, c)->Peek(), monster) << r << "," << c;
    }
}

TEST_F(BoardRefillTest, ABrokenBrickLeavesTheBoardAndComesBackFromItsPool) {
    UseWaves({"0|0|0|0|1"});  // purple only, so the refill must take from the purple pool
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    Lattice* cell = board->GetLattice(3, 4);
    engine::GameObject* brick = cell->Peek();
    Piece* piece = brick->GetComponent<Piece>();
    const GamePool* pool = board->ElementSys()->Pool(ColorType::Purple);
    ASSERT_NE(pool, nullptr);
    // Idle counts are compared with this starting value, so the test does not depend on how many
    // spare bricks the pool holds.
    const size_t idleBefore = pool->IdleCount();

    piece->Hit({});
    EXPECT_FALSE(brick->GetComponent<Locator>()->IsEnable());
    EXPECT_EQ(brick->GetComponent<Locator>()->GetLattice(), nullptr);
    EXPECT_EQ(cell->Peek(), nullptr);
    EXPECT_TRUE(cell->IsEmpty());
    EXPECT_FALSE(brick->activeSelf());
    // An idle brick is inactive and hangs under its pool's container instead of the board.
    EXPECT_EQ(brick->parent(), pool->Container());
    EXPECT_EQ(pool->IdleCount(), idleBefore + 1);

    // The same object comes out again for another cell.
    board->GetLattice(8, 1)->Peek()->GetComponent<Piece>()->Hit({});
    board->RestockPieces();
    const Lattice* home = board->GetLattice(3, 4);
    const Lattice* other = board->GetLattice(8, 1);
    // Two cells were empty, and the order in which the pool hands out its bricks is left open, so
    // the brick may turn up in either one.
    EXPECT_TRUE(home->Peek() == brick || other->Peek() == brick);
    EXPECT_TRUE(brick->activeSelf());
    EXPECT_TRUE(brick->GetComponent<Locator>()->IsEnable());
    // Two bricks went in and two came out, which brings the count back to where it began.
    EXPECT_EQ(pool->IdleCount(), idleBefore);
}

TEST_F(BoardRefillTest, ABreakingBrickBurstsInItsColourWhereItStoodAndSounds) {
    // Effects and audio are initialised here by hand, as this test looks into the burst pool and
    // under the audio node.
    EffectSystem::Instance().Init();
    GameFacade::Instance().TzAudioManager().Init();
    UseWaves({"0|0|0|1|0"});  // green only
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    engine::GameObject* brick = board->GetLattice(9, 2)->Peek();
    // The position is saved before the hit, since the brick moves to its pool's container when it
    // breaks.
    const engine::Vector3 at = brick->transform().position();
    const GamePool* burstPool = EffectSystem::Instance().ElementBrokenPool(ColorType::Green);
    ASSERT_NE(burstPool, nullptr);
    engine::GameObject* burstContainer = burstPool->Container();

    brick->GetComponent<Piece>()->Hit({});
    // One green burst left its pool and stands where the brick was.
    engine::GameObject* burst = nullptr;
    // Idle bursts stay in the container as inactive children, so an active child is one that is
    // playing.
    for (size_t i = 0; i < burstContainer->childCount(); ++i) {
        if (burstContainer->child(i)->activeSelf()) burst = burstContainer->child(i);
    }
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform().position(), at);
    engine::GameObject* sound =
        GameFacade::Instance().TzAudioManager().Ear()->FindChild("explision");
    ASSERT_NE(sound, nullptr);
    // A second brick breaking while the sound plays does not start another copy.
    board->GetLattice(9, 3)->Peek()->GetComponent<Piece>()->Hit({});
    // Counting the children by name tells one shared sound from two copies, which FindChild alone
    // could not.
    size_t copies = 0;
    engine::GameObject* ear = GameFacade::Instance().TzAudioManager().Ear();
    for (size_t i = 0; i < ear->childCount(); ++i)
        copies += ear->child(i)->name() == "explision";
    EXPECT_EQ(copies, 1u);
}

TEST_F(BoardRefillTest, RecoveryEmptiesTheBoardAndRestockFillsItAgain) {
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    engine::GameObject* hero = SeatActor(*board, 10, 3);
    board->Recovery();
    size_t idle = 0;
    // The three pools together must account for 76 + 1 = 77 bricks. A brick of another colour, or
    // one that never got back, would leave the sum short.
    for (const ColorType color : {ColorType::Red, ColorType::Yellow, ColorType::Blue}) {
        idle += board->ElementSys()->Pool(color)->IdleCount();
    }
    // Every brick is back (76 from the board, one from under the hero); the hero was only
    // taken off.
    EXPECT_EQ(idle, static_cast<size_t>(kCells));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c)
            EXPECT_TRUE(board->GetLattice(r, c)->IsEmpty());
    }
    EXPECT_TRUE(hero->IsAlive());

    board->RestockPieces();
    ExpectOneBrickOnEveryCell(*board);
}

TEST_F(BoardRefillTest, ReleaseStopsListeningAndDestroysTheIdleBricks) {
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(EventManager::Instance().ListenerCount(MessageType::LOCAL_WAVE_UPDATE), 1u);
    // A Ref turns false once its object is destroyed, so it can be tested after Release where a
    // raw pointer would dangle.
    const engine::Ref<engine::GameObject> brick(&Bricks(*board).front()->gameObject());
    board->Release();
    EXPECT_EQ(EventManager::Instance().ListenerCount(MessageType::LOCAL_WAVE_UPDATE), 0u);
    Frame();
    EXPECT_FALSE(brick);
    // The pools themselves are gone as well, so a lookup by colour gives null.
    EXPECT_EQ(board->ElementSys()->Pool(ColorType::Red), nullptr);
    // A late wave message no longer reaches the board.
    const auto colors = board->ActiveColors();
    // colors is a copy taken after Release, so a board that still listened would show up as a
    // difference here.
    EventManager::Instance().SendMessage(MessageType::LOCAL_WAVE_UPDATE, {std::any(4)});
    EXPECT_EQ(board->ActiveColors(), colors);
}

}  // namespace
}  // namespace Tezmo::BoardTesting
