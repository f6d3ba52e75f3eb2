#include <gtest/gtest.h>

#include <sstream>

#include "ScriptParser.h"

namespace host {
namespace {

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
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.steps.size(), 15u);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(std::get<UntilStep>(script.steps[0].action).name, "game");
    EXPECT_FLOAT_EQ(std::get<WaitStep>(script.steps[1].action).seconds, 0.5f);
    const auto& drag = std::get<DragStep>(script.steps[2].action);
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
    EXPECT_EQ(label.text, "BattleUI/top/coin/label");
    EXPECT_EQ(label.label, "x 12  gold");  // the rest of the line, spaces kept
}

TEST(ScriptParser, NamesTheFirstLineItCannotRead) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"jump 3", "1: unknown step: jump"},
        {"wait", "1: wait needs SECONDS"},
        {"wait -1", "1: wait needs SECONDS"},
        {"wait soon", "1: wait needs SECONDS"},
        {"wait 1\nuntil phase 4 2", "2: not a phase (1, 2 or 3): 4"},
        {"until tide game 3", "1: until what? (scene, phase or view): tide"},
        {"until scene game", "1: until needs WHAT NAME SECONDS"},
        {"drag 9,3 8", "1: not a cell R,C: 8"},
        {"drag 9,3 x,4", "1: not a cell R,C: x,4"},
        {"press 9,3 8,3", "1: press takes one cell"},
        {"release now", "1: release takes nothing"},
        {"expect hp many", "1: expect hp needs one whole number"},
        {"expect hp 1 2", "1: expect hp needs one whole number"},
        {"expect cell 1,2 dragon", "1: not a cell kind (brick, hero, monster, empty): dragon"},
        {"expect mood 3", "1: expect what? (hp, wave, gold, coins, cell, label): mood"},
        {"tap", "1: tap needs one NODE"},
    };
    for (const auto& c : cases) {
        const ParsedScript script = Parse(c.text);
        EXPECT_EQ(script.error, c.error) << c.text;
        EXPECT_TRUE(script.steps.empty()) << c.text;
    }
}

}  // namespace
}  // namespace host
