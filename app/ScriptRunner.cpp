#include "ScriptRunner.h"

#include <optional>

#include "GameApp.h"
#include "GameDriver.h"
#include "game/role/SuperMan.h"
#include "game/system/RefereeSystem.h"

namespace host {

namespace {

std::string cell_text(const Cell& cell) {
    return std::to_string(cell.first) + "," + std::to_string(cell.second);
}

std::string number_or_none(std::optional<int> value) {
    return value ? std::to_string(*value) : std::string("nothing (no battle)");
}

}  // namespace

int ScriptRunner::Run(const std::vector<ScriptStep>& steps) {
    for (const ScriptStep& step : steps) {
        const std::string failure = run(step.action);
        if (failure.empty()) continue;
        _errors << "script line " << step.line << ": " << step.text << "\n  failed: " << failure
                << "\n";
        return 1;
    }
    return 0;
}

std::string ScriptRunner::run(const StepAction& action) {
    return std::visit([this](const auto& step) { return run_step(step); }, action);
}

std::string ScriptRunner::run_step(const WaitStep& step) {
    _driver.Wait(step.seconds);
    return {};
}

std::string ScriptRunner::run_step(const UntilStep& step) {
    switch (step.what) {
        case UntilStep::What::Scene:
            if (_driver.RunUntil([&] { return _driver.SceneName() == step.name; }, step.seconds))
                return {};
            return "the scene is \"" + _driver.SceneName() + "\"";
        case UntilStep::What::View:
            if (_driver.RunUntil([&] { return _driver.IsViewShown(step.name); }, step.seconds))
                return {};
            return "the view " + step.name + " is not shown";
        case UntilStep::What::Phase: {
            auto phase = [] {
                Tezmo::RefereeSystem* referee = GameDriver::Referee();
                return referee ? referee->Round() : 0;
            };
            if (_driver.RunUntil([&] { return phase() == step.phase; }, step.seconds)) return {};
            return "the phase is " + std::to_string(phase());
        }
    }
    return {};
}

std::string ScriptRunner::run_step(const DragStep& step) {
    for (const Cell& cell : step.cells) {
        if (!_driver.CellPoint(cell.first, cell.second)) return "no cell " + cell_text(cell);
    }
    _driver.Drag(step.cells);
    return {};
}

std::string ScriptRunner::run_step(const PressStep& step) {
    const auto point = _driver.CellPoint(step.cell.first, step.cell.second);
    if (!point) return "no cell " + cell_text(step.cell);
    if (_driver.IsPressed()) {
        _driver.MoveTo(*point);
    } else {
        _driver.Press(*point);
    }
    _driver.Frame();
    return {};
}

std::string ScriptRunner::run_step(const ReleaseStep&) {
    if (!_driver.IsPressed()) return "the finger is not down";
    _driver.Release();
    _driver.Frame();
    return {};
}

std::string ScriptRunner::run_step(const TapStep& step) {
    if (_driver.Tap(step.node)) return {};
    return "no element " + step.node + " on screen";
}

std::string ScriptRunner::run_step(const ScreenshotStep& step) {
    _driver.app().CaptureNextFrame(step.file);
    _driver.Frame();
    if (_driver.app().CaptureSucceeded()) return {};
    return "could not write " + step.file;
}

std::string ScriptRunner::run_step(const ExpectStep& step) {
    if (step.what == ExpectStep::What::Cell) {
        const CellContent actual = _driver.ContentOf(step.cell.first, step.cell.second);
        if (CellContentName(actual) == step.text) return {};
        return "cell " + cell_text(step.cell) + " holds " + std::string(CellContentName(actual));
    }
    if (step.what == ExpectStep::What::Label) {
        const auto label = _driver.LabelOf(step.text);
        if (!label) return "no label " + step.text + " on screen";
        if (*label == step.label) return {};
        return "the label shows \"" + *label + "\"";
    }
    return expect_number(step);
}

std::string ScriptRunner::expect_number(const ExpectStep& step) {
    std::optional<int> actual;
    const bool inBattle = GameDriver::Referee() != nullptr;
    switch (step.what) {
        case ExpectStep::What::Hp:
            if (Tezmo::SuperMan* hero = GameDriver::Hero(); hero && hero->HeroAttr())
                actual = hero->HeroAttr()->Hp;
            break;
        case ExpectStep::What::Wave:
            if (inBattle) actual = Tezmo::RefereeSystem::Wave;
            break;
        case ExpectStep::What::Gold:
            if (inBattle) actual = Tezmo::RefereeSystem::Gold;
            break;
        case ExpectStep::What::Coins:
            actual = GameDriver::SavedCoins();
            break;
        default:
            break;
    }
    if (actual == step.number) return {};
    return "found " + number_or_none(actual);
}

}  // namespace host
