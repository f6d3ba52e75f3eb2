#include <gtest/gtest.h>

#include <sstream>

#include "ScriptParser.h"

namespace host {
namespace {

// Wraps the text in a stream, which is what ParseScript reads from.
ParsedScript Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseScript(in);
}

TEST(ScriptParser, ReadsEveryStepKind) {
    const ParsedScript script = Parse(
        "# a session\n"
        "\n"
        "until scene game 10\n"
        "wait 0.5\r\n"
        "drag 9,3 8,3 8,4\n"
        "press 9,4\n"
        "release\n"
        "until phase 2 3\n"
        "until view GrowupUI 4\n"
        "tap BattleUI/top/home\n"
        "screenshot out.png\n"
        "expect hp 100\n"
        "expect wave 2\n"
        "expect gold 0\n"
        "expect coins 120\n"
        "expect cell 10,3 hero\n"
        "expect label BattleUI/top/coin/label x 12  gold\n");
    // Both checks stop the test on failure, because the lookups below index into the steps and
    // would run past the end of a shorter list.
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.steps.size(), 15u);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(std::get<UntilStep>(script.steps[0].action).name, "game");
    // This line ends in a carriage return and a line feed, so the number must be read without the
    // stray character.
    EXPECT_FLOAT_EQ(std::get<WaitStep>(script.steps[1].action).seconds, 0.5f);
    const auto& drag = std::get<DragStep>(script.steps[2].action);
    // Cells are written row first, so "9,3" is row 9, column 3, and the drag keeps them in the
    // order given.
    EXPECT_EQ(drag.cells, (std::vector<Cell>{{9, 3}, {8, 3}, {8, 4}}));
    EXPECT_EQ(std::get<PressStep>(script.steps[3].action).cell, (Cell{9, 4}));
    EXPECT_TRUE(std::holds_alternative<ReleaseStep>(script.steps[4].action));
    EXPECT_EQ(std::get<UntilStep>(script.steps[5].action).phase, 2);
    EXPECT_EQ(std::get<UntilStep>(script.steps[6].action).what, UntilStep::What::View);
    EXPECT_EQ(std::get<TapStep>(script.steps[7].action).node, "BattleUI/top/home");
    EXPECT_EQ(std::get<ScreenshotStep>(script.steps[8].action).file, "out.png");
    EXPECT_EQ(std::get<ExpectStep>(script.steps[9].action).number, 100);
    EXPECT_EQ(std::get<ExpectStep>(script.steps[12].action).what, ExpectStep::What::Coins);
    const auto& cell = std::get<ExpectStep>(script.steps[13].action);
    EXPECT_EQ(cell.cell, (Cell{10, 3}));
    EXPECT_EQ(cell.text, "hero");
    const auto& label = std::get<ExpectStep>(script.steps[14].action);
    // For a label the node path goes into text and the expected wording into label, so the two can
    // be checked apart.
    EXPECT_EQ(label.text, "BattleUI/top/coin/label");
    EXPECT_EQ(label.label, "x 12  gold");  // the rest of the line, spaces kept
}

TEST(ScriptParser, ReadsTheScreenSteps) {
    const ParsedScript script = Parse(
        "wait frames 3\n"
        "until gold 10 20\n"
        "until coins 150 30\n"
        "drag best\n"
        "hold best\n"
        "set seed 7\n"
        "set language 1\n"
        "set best 9\n"
        "set hp 0\n"
        "expect best 4\n"
        "expect upgrade 2\n"
        "expect view SkipUI hidden\n"
        "expect node MainUI/finger shown\n"
        "expect onscreen BattleUI/combo no\n"
        "expect toggle SettingUI/panel/music/toggle off\n"
        "expect preview some\n");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.steps.size(), 16u);
    EXPECT_EQ(std::get<WaitFramesStep>(script.steps[0].action).frames, 3);
    const auto& gold = std::get<UntilStep>(script.steps[1].action);
    EXPECT_EQ(gold.what, UntilStep::What::Gold);
    // An awaited amount is kept in the phase field: "until gold 10 20" stores 10 there and the
    // limit of 20 in seconds.
    EXPECT_EQ(gold.phase, 10);
    EXPECT_FLOAT_EQ(gold.seconds, 20.0f);
    EXPECT_EQ(std::get<UntilStep>(script.steps[2].action).what, UntilStep::What::Coins);
    const auto& drag = std::get<DragStep>(script.steps[3].action);
    // The best chain is only marked here and the cell list stays empty, since the text names no
    // cells.
    EXPECT_TRUE(drag.best);
    EXPECT_TRUE(drag.cells.empty());
    EXPECT_TRUE(std::holds_alternative<HoldStep>(script.steps[4].action));

    // Expected values for steps 5 to 8, in the order of the script's set lines.
    const struct {
        SetStep::What what;
        int value;
    } sets[] = {{SetStep::What::Seed, 7},
                {SetStep::What::Language, 1},
                {SetStep::What::Best, 9},
                {SetStep::What::Hp, 0}};
    for (size_t i = 0; i < std::size(sets); ++i) {
        const auto& set = std::get<SetStep>(script.steps[5 + i].action);
        EXPECT_EQ(set.what, sets[i].what) << i;
        EXPECT_EQ(set.value, sets[i].value) << i;
    }

    // Expected values for steps 9 to 15. The words shown, yes, on and some set the flag, and their
    // opposites clear it. Fields that a kind does not use must keep their empty, false or zero
    // value, so each row checks all of them.
    const struct {
        ExpectStep::What what;
        const char* text;
        bool flag;
        int number;
    } expects[] = {
        {ExpectStep::What::Best, "", false, 4},
        {ExpectStep::What::Upgrade, "", false, 2},
        {ExpectStep::What::View, "SkipUI", false, 0},
        {ExpectStep::What::Node, "MainUI/finger", true, 0},
        {ExpectStep::What::OnScreen, "BattleUI/combo", false, 0},
        {ExpectStep::What::Toggle, "SettingUI/panel/music/toggle", false, 0},
        {ExpectStep::What::Preview, "", true, 0},
    };
    for (size_t i = 0; i < std::size(expects); ++i) {
        // The first nine steps are checked above, so row 0 belongs to step 9 and row 6 to step 15,
        // the last one.
        const auto& expect = std::get<ExpectStep>(script.steps[9 + i].action);
        EXPECT_EQ(expect.what, expects[i].what) << i;
        EXPECT_EQ(expect.text, expects[i].text) << i;
        EXPECT_EQ(expect.flag, expects[i].flag) << i;
        EXPECT_EQ(expect.number, expects[i].number) << i;
    }
}

TEST(ScriptParser, ReadsTheGameSpeedsAsPercentages) {
    const ParsedScript script = Parse("set speed 1\nset speed 1.5\nset speed 2\nset speed 2.0\n");
    ASSERT_EQ(script.error, "");
    const int percents[] = {100, 150, 200, 200};
    ASSERT_EQ(script.steps.size(), std::size(percents));
    for (size_t i = 0; i < std::size(percents); ++i) {
        const auto& set = std::get<SetStep>(script.steps[i].action);
        EXPECT_EQ(set.what, SetStep::What::Speed) << i;
        EXPECT_EQ(set.value, percents[i]) << i;
    }
}

TEST(ScriptParser, WaitsForAmountsAndReadsLabelsOfTwoLines) {
    const ParsedScript script = Parse(
        "until wave 8 20\n"
        "until hp 1 30\n"
        "expect label SkipUI/panel/detail Best 9.\\nFrom 8?\n"
        "until turn 20\n"
        "until saved 5\n"
        "expect board 01H/2M.\n");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.steps.size(), 6u);
    const auto& saved = std::get<UntilStep>(script.steps[4].action);
    EXPECT_EQ(saved.what, UntilStep::What::Saved);
    EXPECT_FLOAT_EQ(saved.seconds, 5.0f);
    const auto& board = std::get<ExpectStep>(script.steps[5].action);
    EXPECT_EQ(board.what, ExpectStep::What::Board);
    EXPECT_EQ(board.text, "01H/2M.");
    const auto& turn = std::get<UntilStep>(script.steps[3].action);
    EXPECT_EQ(turn.what, UntilStep::What::Turn);
    EXPECT_FLOAT_EQ(turn.seconds, 20.0f);
    const auto& wave = std::get<UntilStep>(script.steps[0].action);
    EXPECT_EQ(wave.what, UntilStep::What::Wave);
    EXPECT_EQ(wave.phase, 8);
    EXPECT_EQ(std::get<UntilStep>(script.steps[1].action).what, UntilStep::What::Hp);
    EXPECT_EQ(std::get<ExpectStep>(script.steps[2].action).label, "Best 9.\nFrom 8?");
}

TEST(ScriptParser, NamesTheFirstLineItCannotRead) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"jump 3", "1: unknown step: jump"},
        {"wait", "1: wait needs SECONDS or frames N"},
        {"wait -1", "1: wait needs SECONDS or frames N"},
        {"wait soon", "1: wait needs SECONDS or frames N"},
        {"wait frames many", "1: wait frames needs a whole number"},
        {"wait frames -2", "1: wait frames needs a whole number"},
        {"wait 1\nuntil phase 4 2", "2: not a phase (1, 2 or 3): 4"},
        {"until tide game 3",
         "1: until what? (scene, phase, view, gold, coins, wave, hp, turn or saved): tide"},
        {"until saved", "1: until needs WHAT NAME SECONDS"},
        {"until saved later", "1: not a number of seconds: later"},
        {"until gold lots 3", "1: until gold needs a whole number: lots"},
        {"until turn soon", "1: not a number of seconds: soon"},
        {"until scene game", "1: until needs WHAT NAME SECONDS"},
        {"drag 9,3 8", "1: not a cell R,C: 8"},
        {"drag 9,3 x,4", "1: not a cell R,C: x,4"},
        {"press 9,3 8,3", "1: press takes one cell"},
        {"release now", "1: release takes nothing"},
        {"expect hp many", "1: expect hp needs one whole number"},
        {"expect hp 1 2", "1: expect hp needs one whole number"},
        {"expect cell 1,2 dragon", "1: not a cell kind (brick, hero, monster, empty): dragon"},
        {"expect mood 3",
         "1: expect what? (hp, wave, gold, coins, best, upgrade, cell, label, board, snapshot, "
         "view, node, onscreen, toggle, preview): mood"},
        {"expect snapshot", "1: expect needs WHAT and a value"},
        {"expect snapshot a.json b.json", "1: expect snapshot needs one file"},
        {"expect board 012/345 678", "1: expect board needs its rows joined by /"},
        {"expect best", "1: expect needs WHAT and a value"},
        {"expect upgrade two", "1: expect upgrade needs one whole number"},
        {"expect view SkipUI", "1: expect view needs NAME and shown or hidden"},
        {"expect view SkipUI open", "1: expect view needs NAME and shown or hidden"},
        {"expect node MainUI/finger yes", "1: expect node needs NAME and shown or hidden"},
        {"expect onscreen BattleUI/combo in", "1: expect onscreen needs NAME and yes or no"},
        {"expect toggle SettingUI/panel/music/toggle 1",
         "1: expect toggle needs NAME and on or off"},
        {"expect preview many", "1: expect preview needs some or none"},
        {"set mood 3", "1: set what? (seed, language, best, hp, speed): mood"},
        {"set speed 3", "1: not a game speed (1, 1.5 or 2): 3"},
        {"set speed 1.25", "1: not a game speed (1, 1.5 or 2): 1.25"},
        {"set speed fast", "1: not a game speed (1, 1.5 or 2): fast"},
        {"set speed 1.5000001", "1: not a game speed (1, 1.5 or 2): 1.5000001"},
        {"set seed", "1: set needs WHAT and a whole number"},
        {"set hp lots", "1: set hp needs one whole number"},
        {"set language 4", "1: not a language (0 to 3): 4"},
        {"set best -1", "1: set best needs a number of 0 or more"},
        {"hold 9,3", "1: hold takes best"},
        {"drag best 9,3", "1: not a cell R,C: best"},
        {"tap", "1: tap needs one NODE"},
        // Numbers out of their range.
        {"wait 100000000", "1: seconds are at most 86400 (a day): 100000000"},
        {"wait 1e999", "1: seconds are at most 86400 (a day): 1e999"},
        {"wait frames 5184001", "1: wait frames is at most 5184000: 5184001"},
        {"until scene game 40000000", "1: seconds are at most 86400 (a day): 40000000"},
        {"until turn 86401", "1: seconds are at most 86400 (a day): 86401"},
        {"until gold -1 3", "1: until gold needs a number of 0 or more: -1"},
        {"until coins 2147483648 3", "1: until coins needs a whole number: 2147483648"},
        {"expect hp -3", "1: expect hp needs a number of 0 or more: -3"},
        {"drag 9,3 11,3", "1: not a cell of the board (rows 0 to 10, columns 0 to 6): 11,3"},
        {"press 9,7", "1: not a cell of the board (rows 0 to 10, columns 0 to 6): 9,7"},
        {"expect cell -1,0 hero",
         "1: not a cell of the board (rows 0 to 10, columns 0 to 6): -1,0"},
        {"set seed -1", "1: set seed needs a number of 0 or more"},
        {"set hp -1", "1: set hp needs a number of 0 or more"},
    };
    for (const auto& c : cases) {
        const ParsedScript script = Parse(c.text);
        EXPECT_EQ(script.error, c.error) << c.text;
        EXPECT_TRUE(script.steps.empty()) << c.text;
    }
}

TEST(ScriptParser, EveryWhiteSpaceByteIsWhiteSpace) {
    const ParsedScript script = Parse(
        "\v\n"
        "\f\n"
        "\r\r\n"
        " \t\v\f\r\n"
        "wait\v0.5\f\r\n"
        "drag\f9,3\v8,3\r\r\n"
        "expect label\vBattleUI/top/coin/label\fx 12\r\n");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].line, 5);
    EXPECT_FLOAT_EQ(std::get<WaitStep>(script.steps[0].action).seconds, 0.5f);
    EXPECT_EQ(std::get<DragStep>(script.steps[1].action).cells,
              (std::vector<Cell>{{9, 3}, {8, 3}}));
    const auto& label = std::get<ExpectStep>(script.steps[2].action);
    EXPECT_EQ(label.text, "BattleUI/top/coin/label");
    EXPECT_EQ(label.label, "x 12");
}

TEST(ScriptParser, TakesTheLongestWaitsAllowed) {
    const ParsedScript longest = Parse("wait 86400\nwait frames 5184000\nuntil turn 86400\n");
    EXPECT_EQ(longest.error, "");
    EXPECT_EQ(longest.steps.size(), 3u);
}

}  // namespace
}  // namespace host
