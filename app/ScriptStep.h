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
// until scene NAME S / until phase N S / until view NAME S
struct UntilStep {
    enum class What { Scene, Phase, View } what = What::Scene;
    std::string name;
    int phase = 0;
    float seconds = 0.0f;
};
struct DragStep {
    std::vector<Cell> cells;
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
// expect hp|wave|gold|coins N, expect cell R,C KIND, expect label NODE TEXT
struct ExpectStep {
    enum class What { Hp, Wave, Gold, Coins, Cell, Label } what = What::Hp;
    int number = 0;
    Cell cell;
    std::string text;  // the cell kind or the label's node
    std::string label;
};

using StepAction = std::variant<WaitStep, UntilStep, DragStep, PressStep, ReleaseStep, TapStep,
                                ScreenshotStep, ExpectStep>;

// One line of a script, as written and as understood.
struct ScriptStep {
    int line = 0;
    std::string text;
    StepAction action;
};

}  // namespace host
