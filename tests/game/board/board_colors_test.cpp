/*
 * Checks which brick colours a wave allows and that fills and refills keep to them. A wave message
 * selects a row of the table, its ColorShow text becomes the board's list of active colours, and
 * new bricks are drawn from that list. The tests read the result back from the bricks on the
 * board, then break them and restock to see the next draw. Faulty waves and payloads and the pools
 * behind each colour are covered as well.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <set>

#include "BoardFixture.h"
#include "common/MessageType.h"
#include "engine/platform/Log.h"
#include "game/sub/ColorTag.h"
#include "game/sub/TagSub.h"
#include "third/GamePool.h"

namespace Tezmo::BoardTesting {
namespace {

using BoardColorsTest = BoardTest;
using Colors = std::vector<ColorType>;

// In the order of the ColorShow positions. Active colours are compared as vectors, so the order
// counts, not just the members.
const Colors kAllFive{ColorType::Red, ColorType::Yellow, ColorType::Blue, ColorType::Green,
                      ColorType::Purple};

std::set<ColorType> ColorsOnBoard(const std::vector<Piece*>& bricks) {
    std::set<ColorType> seen;
    for (const Piece* brick : bricks)
        seen.insert(brick->GetColorType());
    return seen;
}

// The payload is an int inside std::any; the test with bad payloads shows that a string is
// rejected.
void SendWave(int wave) {
    EventManager::Instance().SendMessage(MessageType::LOCAL_WAVE_UPDATE, {std::any(wave)});
}

// The caller collects the bricks before the first hit, so changes to the board during the loop do
// not disturb the iteration.
void BreakAll(const std::vector<Piece*>& bricks) {
    for (Piece* brick : bricks)
        brick->Hit({});
}

TEST_F(BoardColorsTest, ColorShowEnablesThePositionsAboveZeroInColourOrder) {
    struct Case {
        const char* show;
        Colors colors;
    };
    // A position counts as enabled for any value above zero: 0|3|0|1|0 gives the same two colours
    // as 0|1|0|1|0.
    const Case cases[] = {
        {"1|1|1|0|0", {ColorType::Red, ColorType::Yellow, ColorType::Blue}},
        {"0|1|0|1|0", {ColorType::Yellow, ColorType::Green}},
        {"0|3|0|1|0", {ColorType::Yellow, ColorType::Green}},
        {"5|0|0|0|2", {ColorType::Red, ColorType::Purple}},
        {"1|1|1|1|1", kAllFive},
        {"0|0|0|0|1", {ColorType::Purple}},
    };
    std::vector<std::string> shows;
    for (const Case& c : cases)
        shows.emplace_back(c.show);
    // Written before the board is built. Entry i of the cases becomes wave i + 1, which is the
    // number sent in the loop below.
    UseWaves(shows);
    CheckerBoard* board = BuildBoard(1);
    ASSERT_NE(board, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SendWave(static_cast<int>(i) + 1);
        EXPECT_EQ(board->ActiveColors(), cases[i].colors) << cases[i].show;
        EXPECT_EQ(board->CurrentLevelData()->Wave, static_cast<int>(i) + 1);
    }
}

TEST_F(BoardColorsTest, OnlyTheWavesColoursAreMadeInTheFillAndEveryRefill) {
    // Wave 2 enables yellow and green (0|1|0|1|0).
    CheckerBoard* board = FilledBoard(2);
    ASSERT_NE(board, nullptr);
    const std::set<ColorType> yellowGreen{ColorType::Yellow, ColorType::Green};
    EXPECT_EQ(ColorsOnBoard(Bricks(*board)), yellowGreen);
    for (int turn = 0; turn < 3; ++turn) {
        BreakAll(Bricks(*board));
        // No frame runs before the colours are read, so the refill has to place its bricks within
        // this call.
        board->RestockPieces();
        EXPECT_EQ(ColorsOnBoard(Bricks(*board)), yellowGreen) << "refill " << turn;
    }
    // Each brick's template colour matches the colour it was taken as.
    for (const Piece* brick : Bricks(*board)) {
        const auto* tag = brick->GetComponent<ColorTag>();
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->GetColorType(), brick->GetColorType());
        const auto* rules = brick->GetTagSub();
        ASSERT_NE(rules, nullptr);
        EXPECT_TRUE(rules->IsOperator());
        EXPECT_TRUE(rules->IsWalkAble());
    }

    // From the next wave message on, refills use the new set: wave 4 is purple only.
    SendWave(4);
    BreakAll(Bricks(*board));
    board->RestockPieces();
    EXPECT_EQ(ColorsOnBoard(Bricks(*board)), std::set<ColorType>{ColorType::Purple});
}

TEST_F(BoardColorsTest, AWaveWithoutColoursKeepsThePreviousOnesWithAWarning) {
    CheckerBoard* board = FilledBoard(2);
    ASSERT_NE(board, nullptr);
    const Colors yellowGreen{ColorType::Yellow, ColorType::Green};
    ASSERT_EQ(board->ActiveColors(), yellowGreen);
    engine::LogCapture log;
    SendWave(3);  // 0|0|0|0|0
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "wave 3 enables no colour"));
    // Only the colours fall back. The level data still moves on to wave 3, as the next check
    // shows.
    EXPECT_EQ(board->ActiveColors(), yellowGreen);
    EXPECT_EQ(board->CurrentLevelData()->Wave, 3);
    BreakAll(Bricks(*board));
    board->RestockPieces();
    EXPECT_EQ(ColorsOnBoard(Bricks(*board)),
              (std::set<ColorType>{ColorType::Yellow, ColorType::Green}));
}

TEST_F(BoardColorsTest, AFirstWaveWithoutColoursUsesAllFive) {
    // Capturing starts before the build because the warning is raised while the board takes up its
    // first wave. With no earlier list to keep, all five colours become active.
    engine::LogCapture log;
    CheckerBoard* board = FilledBoard(3);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "wave 3 enables no colour"));
    EXPECT_EQ(board->ActiveColors(), kAllFive);
    EXPECT_EQ(Bricks(*board).size(), static_cast<size_t>(kCells));
    // Four rather than five leaves room for chance. With 77 uniform draws a given colour is
    // missing with probability 0.8^77, about 3 in 100 million, so even this bound is hardly ever
    // tested by luck.
    EXPECT_GE(ColorsOnBoard(Bricks(*board)).size(), 4u);
}

TEST_F(BoardColorsTest, AMissingWaveOrAPayloadWithoutANumberChangesNothing) {
    CheckerBoard* board = BuildBoard(2);
    ASSERT_NE(board, nullptr);
    const Colors before = board->ActiveColors();
    engine::LogCapture log;
    // An unknown wave is a warning, while the two bad payloads that follow, a string and nothing
    // at all, are errors. That is why the error count is 2, not 3.
    SendWave(99);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no LevelData for wave 99"));
    EventManager::Instance().SendMessage(MessageType::LOCAL_WAVE_UPDATE,
                                         {std::any(std::string("4"))});
    EventManager::Instance().SendMessage(MessageType::LOCAL_WAVE_UPDATE);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(board->ActiveColors(), before);
    EXPECT_EQ(board->CurrentLevelData()->Wave, 2);
}

TEST_F(BoardColorsTest, ColoursAreDrawnUniformlyFromTheActiveList) {
    UseWaves({"1|0|1|0|1"});
    CheckerBoard* board = FilledBoard(1);
    ASSERT_NE(board, nullptr);
    std::map<ColorType, int> counts;
    // Each turn counts the standing board before breaking it, so 40 boards of 77 bricks are
    // counted and the last refill is not.
    for (int turn = 0; turn < 40; ++turn) {
        for (const Piece* brick : Bricks(*board))
            ++counts[brick->GetColorType()];
        BreakAll(Bricks(*board));
        board->RestockPieces();
    }
    // Has to come before the loop below, since counts[color] would insert a missing colour with
    // zero. Exactly three keys also shows that no disabled colour was drawn.
    ASSERT_EQ(counts.size(), 3u);
    // 40 * 77 = 3080, and a third is 1026 in integer division, so counts from 896 to 1156 pass.
    // One standard deviation is sqrt(3080 * 1/3 * 2/3), about 26.
    const int total = 40 * kCells;
    for (const ColorType color : {ColorType::Red, ColorType::Blue, ColorType::Purple}) {
        // 3080 draws: a third each, well inside five standard deviations (about 130).
        EXPECT_NEAR(counts[color], total / 3, 130) << NameOf(color);
    }
}

TEST_F(BoardColorsTest, EachColourHasItsOwnPoolOfItsOwnTemplate) {
    CheckerBoard* board = BuildBoard();
    ASSERT_NE(board, nullptr);
    ElementSystem* pools = board->ElementSys();
    ASSERT_NE(pools, nullptr);
    for (const ColorType color : kAllFive) {
        SCOPED_TRACE(NameOf(color));
        EXPECT_EQ(ElementSystem::TemplateOf(color), "piece/" + std::string(NameOf(color)));
        const GamePool* pool = pools->Pool(color);
        ASSERT_NE(pool, nullptr);
        // The board is built but not filled, so nothing has been returned yet and the pool starts
        // with no idle bricks.
        EXPECT_EQ(pool->IdleCount(), 0u);
        Piece* piece = pools->GetPiece(color);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->GetColorType(), color);
        EXPECT_EQ(piece->GetComponent<ColorTag>()->GetColorType(), color);
        pools->ReturnObject(&piece->gameObject());
        EXPECT_EQ(pool->IdleCount(), 1u);
        // The returned brick is handed out again, the same object rather than a new one.
        EXPECT_EQ(pools->GetPiece(color), piece);
    }
    // None has no pool: asking for the pool gives null, and asking for a brick gives null with a
    // warning.
    EXPECT_EQ(pools->Pool(ColorType::None), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(pools->GetPiece(ColorType::None), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no brick pool for colour None"));
}

}  // namespace
}  // namespace Tezmo::BoardTesting
