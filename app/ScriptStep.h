#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace host {

using Cell = std::pair<int, int>;

struct WaitStep {
    float seconds = 0.0f;
};
// wait frames N
struct WaitFramesStep {
    int frames = 0;
};
// until scene NAME S / until phase N S / until view NAME S / until gold|coins|wave|hp N S
// (the amount at least N) / until turn S (the player may draw a chain) / until saved S (the
// battle has kept the player's turn in run.json)
struct UntilStep {
    enum class What { Scene, Phase, View, Gold, Coins, Wave, Hp, Turn, Saved } what = What::Scene;
    std::string name;
    int phase = 0;  // the phase, or the amount of gold or coins
    float seconds = 0.0f;
};
// drag R,C R,C ... / drag best (the chain a careful player would pick)
struct DragStep {
    std::vector<Cell> cells;
    bool best = false;
};
// hold best: the best chain drawn with the finger left down
struct HoldStep {};
// set seed|language|best|hp N: the situation a session starts from; set speed 1|1.5|2: how
// fast battles run (kept as a percentage)
struct SetStep {
    enum class What { Seed, Language, Best, Hp, Speed } what = What::Seed;
    int value = 0;
};
struct PressStep {
    Cell cell;
};
struct ReleaseStep {};
struct TapStep {
    std::string node;
};
struct ScreenshotStep {
    std::string file;
};
// expect hp|wave|gold|coins|best|upgrade N, expect cell R,C KIND, expect label NODE TEXT,
// expect board ROWS (as BoardText writes them), expect snapshot FILE (the battle is the run
// that FILE, a copy of run.json, keeps),
// expect view NAME shown|hidden, expect node NODE shown|hidden, expect onscreen NODE yes|no,
// expect toggle NODE on|off, expect preview some|none
struct ExpectStep {
    enum class What {
        Hp,
        Wave,
        Gold,
        Coins,
        Best,
        Upgrade,
        Cell,
        Label,
        Board,
        Snapshot,
        View,
        Node,
        OnScreen,
        Toggle,
        Preview
    } what = What::Hp;
    int number = 0;
    Cell cell;
    std::string text;   // the cell kind, the label's node, the board, the file, the view or node
    std::string label;  // the label's text, a written backslash-n read as a line break
    bool flag = false;  // shown, yes, on, some
};

using StepAction = std::variant<WaitStep, WaitFramesStep, UntilStep, DragStep, HoldStep, SetStep,
                                PressStep, ReleaseStep, TapStep, ScreenshotStep, ExpectStep>;

// One line of a script, as written and as understood.
struct ScriptStep {
    int line = 0;
    std::string text;
    StepAction action;
};

}  // namespace host
