#include "ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>
#include <thread>
#include <variant>

#include "BoardSnapshot.h"
#include "ChainPlanner.h"
#include "GameApp.h"
#include "GameDriver.h"
#include "StopSignal.h"
#include "common/MessageType.h"
#include "data/PlayerProxy.h"
#include "data/RunSnapshotCodec.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/replay/ReplaySession.h"
#include "engine/time/Time.h"
#include "engine/ui/Toggle.h"
#include "game/Player.h"
#include "game/role/SuperMan.h"
#include "game/system/RefereeSystem.h"
#include "game/system/RunSnapshotter.h"
#include "manager/BattleSpeedChoice.h"
#include "manager/GameFacade.h"
#include "sdk/sim/AdRuntime.h"
#include "sdk/sim/AdStage.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"
#include "ui/view/BattleUI.h"

namespace host {

namespace {

// While a view of this name is shown, each check in run_until pushes the end of the paced stretch
// further ahead.
constexpr const char* kWaitView = "WaitUI";
// How long after the last sign of an advertisement its callbacks may still be on their way.
constexpr std::chrono::milliseconds kAdGrace{500};

std::string cell_text(const Cell& cell) {
    return std::to_string(cell.first) + "," + std::to_string(cell.second);
}

// An empty value means the amount could not be read at all, which the text keeps apart from a real
// 0.
std::string number_or_none(std::optional<int> value) {
    return value ? std::to_string(*value) : std::string("nothing (no battle)");
}

std::string yes_no(bool flag, const char* yes, const char* no) {
    return flag ? yes : no;
}

// Gives 0 when there is no referee, so an until step for phase 0 is also met outside a battle.
int current_phase() {
    Tezmo::RefereeSystem* referee = GameDriver::Referee();
    return referee ? referee->Round() : 0;
}

// The player's phase with the hero standing still, the input open and game time running (no
// dialog holds the battle): a chain may be drawn.
bool players_turn() {
    // The referee exists only during a battle, so each pointer is tested before use and the answer
    // outside one is false.
    Tezmo::RefereeSystem* referee = GameDriver::Referee();
    const Tezmo::Player* player = referee ? referee->GetPlayer() : nullptr;
    return player && referee->Round() == 1 && player->IsReady() && !player->IsPlaying() &&
           engine::Time::timeScale() > 0.0f;
}

bool turn_saved() {
    const Tezmo::RefereeSystem* referee = GameDriver::Referee();
    return referee && referee->IsTurnSaved();
}

// The battle screen while it is shown, else null.
const Tezmo::BattleUI* shown_hud() {
    // Searches the views currently shown by type instead of by name, since the caller needs
    // BattleUI's own PreviewCount.
    auto& views = Tezmo::GameFacade::Instance().TzUIManager();
    for (Tezmo::BaseUI* view : views.GetShowUIs()) {
        if (auto* hud = dynamic_cast<const Tezmo::BattleUI*>(view)) return hud;
    }
    return nullptr;
}

// The font name of the current language, as SwitchLanguage takes it.
std::string current_font_name() {
    // CurrentFont may carry the font folder in front, and SwitchLanguage wants the name without
    // it. With a folder of "Fonts/", "Fonts/abc" becomes "abc"; a name lacking the prefix is
    // returned unchanged.
    const std::string& font = Tezmo::LanguageManager::Instance().CurrentFont();
    const std::string folder = Tezmo::LanguageManager::kFontFolder;
    return font.starts_with(folder) ? font.substr(folder.size()) : font;
}

}  // namespace

int ScriptRunner::Run(const std::vector<ScriptStep>& steps) {
    for (const ScriptStep& step : steps) {
        const uint64_t firstFrame = engine::Time::frameCount();
        const std::string failure = run(step.action);
        // How long a wait took, in frames, for comparing sessions (a walk at two speeds).
        if (std::holds_alternative<UntilStep>(step.action)) {
            engine::Log::Info("script line {}: {}: {} frames", step.line, step.text,
                              engine::Time::frameCount() - firstFrame);
        }
        // A stopped host cuts the step short: that is no failure of the step.
        if (StopSignal::Requested()) {
            _errors << "script line " << step.line << ": " << step.text
                    << "\n  stopped by a signal\n";
            return StopSignal::ExitStatus();
        }
        if (failure.empty()) continue;
        _errors << "script line " << step.line << ": " << step.text << "\n  failed: " << failure
                << "\n";
        return 1;
    }
    return 0;
}

// The visit resolves the overload at compile time: a new alternative in StepAction does not build
// until it has a run_step of its own.
std::string ScriptRunner::run(const StepAction& action) {
    return std::visit([this](const auto& step) { return run_step(step); }, action);
}

std::string ScriptRunner::run_step(const WaitStep& step) {
    _driver.Wait(step.seconds);
    return {};
}

// Wraps the condition in a check that may sleep, then lets the driver run frames until it holds or
// the time is up. Plain wait steps call the driver directly and are not paced.
bool ScriptRunner::run_until(const std::function<bool()>& condition, float seconds) {
    // An advertisement loads, and pays out after its video, on the networks' own threads and
    // clock. While it loads (the wait view up) and for a moment after its video has left the
    // stage, the frames keep the pace of the clock instead of racing past those callbacks.
    // The video itself plays on frame time.
    auto paced = [&] {
        // Tested before any pacing, so a condition that already holds returns without sleeping.
        if (condition()) return true;
        const auto now = std::chrono::steady_clock::now();
        const bool video = sdk::sim::AdRuntime::Instance().Stage().Snapshot().video.has_value();
        // The second case catches the change from a video on stage to none, by comparing with the
        // previous check. As _videoSeen is a member, a video seen by one until step and gone by
        // the next still starts the grace period. With 500 ms of grace, a video found gone at t =
        // 2.0 s keeps the pace until t = 2.5 s.
        if (_driver.IsViewShown(kWaitView) || (_videoSeen && !video)) _paceUntil = now + kAdGrace;
        _videoSeen = video;
        // Sleeps about one frame's length per check, so game time cannot run far ahead of the
        // clock. Outside the paced stretch the frames run as fast as they can.
        if (now < _paceUntil)
            std::this_thread::sleep_for(std::chrono::duration<float>(GameDriver::kDelta));
        return false;
    };
    return _driver.RunUntil(paced, seconds);
}

std::string ScriptRunner::run_step(const WaitFramesStep& step) {
    _driver.Frames(step.frames);
    return {};
}

std::string ScriptRunner::run_step(const UntilStep& step) {
    switch (step.what) {
        case UntilStep::What::Gold:
        case UntilStep::What::Coins:
        case UntilStep::What::Wave:
        case UntilStep::What::Hp:
            return until_amount(step);
        case UntilStep::What::Scene:
            if (run_until([&] { return _driver.SceneName() == step.name; }, step.seconds))
                return {};
            return "the scene is \"" + _driver.SceneName() + "\"";
        case UntilStep::What::View:
            if (run_until([&] { return _driver.IsViewShown(step.name); }, step.seconds)) return {};
            return "the view " + step.name + " is not shown";
        case UntilStep::What::Turn:
            if (run_until(players_turn, step.seconds)) return {};
            return "the phase is " + std::to_string(current_phase()) + ", the player may not draw";
        case UntilStep::What::Saved:
            if (run_until(turn_saved, step.seconds)) return {};
            return "the battle has not kept the player's turn";
        case UntilStep::What::Phase: {
            if (run_until([&] { return current_phase() == step.phase; }, step.seconds)) return {};
            return "the phase is " + std::to_string(current_phase());
        }
    }
    return {};
}

// The wanted minimum arrives in step.phase. With 50 there, an amount of 50 or 70 passes, while 30
// at the end of the wait gives "found 30".
std::string ScriptRunner::until_amount(const UntilStep& step) {
    // Read afresh at every check, as the hero and the referee can appear or go while the step
    // waits. An empty result means there is no battle to read from.
    auto amount = [&step]() -> std::optional<int> {
        switch (step.what) {
            case UntilStep::What::Coins:
                return GameDriver::SavedCoins();
            case UntilStep::What::Hp: {
                Tezmo::SuperMan* hero = GameDriver::Hero();
                if (hero && hero->HeroAttr()) return hero->HeroAttr()->Hp;
                return std::nullopt;
            }
            case UntilStep::What::Wave:
                // Wave and Gold are reached through the class, not through a referee object, so
                // they can be read even with no battle. The referee test keeps such values from
                // counting.
                if (GameDriver::Referee()) return Tezmo::RefereeSystem::Wave;
                return std::nullopt;
            // Stands for Gold, the one remaining kind that run_step sends here.
            default:
                if (GameDriver::Referee()) return Tezmo::RefereeSystem::Gold;
                return std::nullopt;
        }
    };
    auto reached = [&] {
        const auto now = amount();
        // A missing amount counts as not reached, not as a failure, so a script may start waiting
        // before the battle begins.
        return now && *now >= step.phase;
    };
    if (run_until(reached, step.seconds)) return {};
    return "found " + number_or_none(amount());
}

std::vector<Cell> ScriptRunner::best_chain() const {
    // Plans from a snapshot taken at this call, so the chain fits the board only as it is now.
    return ChainPlanner().Best(ReadBoardSnapshot()).cells;
}

// Draws the chain without letting go: for three cells, one press, two moves and three frames. A
// later release step can lift the finger.
std::string ScriptRunner::run_step(const HoldStep&) {
    // A second press cannot start a new chain while the finger is held, so the step refuses before
    // planning.
    if (_driver.IsPressed()) return "the finger is already down";
    const std::vector<Cell> chain = best_chain();
    if (chain.empty()) return "the hero has no chain to draw";
    for (size_t i = 0; i < chain.size(); ++i) {
        const auto point = _driver.CellPoint(chain[i].first, chain[i].second);
        if (!point) return "no cell " + cell_text(chain[i]);
        if (i == 0) {
            _driver.Press(*point);
        } else {
            _driver.MoveTo(*point);
        }
        // One frame per cell lets the game handle each position before the finger moves on.
        _driver.Frame();
    }
    return {};
}

std::string ScriptRunner::run_step(const SetStep& step) {
    engine::ReplaySession::Instance().RecordHostStep(
        kRecordedStep,
        std::to_string(static_cast<int>(step.what)) + " " + std::to_string(step.value));
    return Apply(step);
}

void ScriptRunner::ApplyRecorded() {
    for (const std::string& text : engine::ReplaySession::Instance().TakeHostSteps(kRecordedStep)) {
        std::istringstream in(text);
        int what = 0;
        SetStep step;
        if (!(in >> what >> step.value) || what < 0 ||
            what > static_cast<int>(SetStep::What::Speed)) {
            engine::Log::Warning("replay: a recorded step '{}' is not understood", text);
            continue;
        }
        step.what = static_cast<SetStep::What>(what);
        if (const std::string error = Apply(step); !error.empty())
            engine::Log::Warning("replay: the recorded step '{}' failed: {}", text, error);
    }
}

std::string ScriptRunner::Apply(const SetStep& step) {
    switch (step.what) {
        case SetStep::What::Seed:
            engine::Random::Seed(static_cast<uint64_t>(step.value));
            return {};
        case SetStep::What::Language: {
            Tezmo::LanguageManager& language = Tezmo::LanguageManager::Instance();
            language.SwitchLanguage(step.value, current_font_name());
            if (language.currentLanguageID() == step.value) return {};
            return "the language stayed " + std::to_string(language.currentLanguageID());
        }
        case SetStep::What::Best: {
            Tezmo::PlayerProxy* player = GameDriver::Player();
            if (!player) return "no player save";
            player->HistoryWave(step.value);
            return {};
        }
        case SetStep::What::Speed:
            if (Tezmo::BattleSpeedChoice::Apply(step.value)) return {};
            return "the game speed stayed " +
                   Tezmo::BattleSpeedChoice::Label(Tezmo::BattleSpeedChoice::Current());
        case SetStep::What::Hp: {
            Tezmo::SuperMan* hero = GameDriver::Hero();
            Tezmo::HeroAttr* attr = hero ? hero->HeroAttr() : nullptr;
            if (!attr) return "no hero (no battle)";
            attr->Hp = step.value;
            Tezmo::EventManager::Instance().SendMessage(Tezmo::MessageType::LOCAL_HP_UPDATE,
                                                        {std::any(step.value)});
            return {};
        }
    }
    return {};
}

std::string ScriptRunner::run_step(const DragStep& step) {
    if (step.best) {
        const std::vector<Cell> chain = best_chain();
        if (chain.empty()) return "the hero has no chain to draw";
        if (!_driver.Drag(chain)) return "the chain left the board";
        return {};
    }
    // Every cell is checked before the finger goes down, so a wrong cell is named and nothing has
    // been drawn by then.
    for (const Cell& cell : step.cells) {
        if (!_driver.CellPoint(cell.first, cell.second)) return "no cell " + cell_text(cell);
    }
    _driver.Drag(step.cells);
    return {};
}

std::string ScriptRunner::run_step(const PressStep& step) {
    const auto point = _driver.CellPoint(step.cell.first, step.cell.second);
    if (!point) return "no cell " + cell_text(step.cell);
    // With the finger already down, a press extends the stroke. Press 1,1, press 1,2 and release
    // therefore make one chain of two cells, not two taps.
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
    // Runs a frame so the game handles the release before the next step looks at it.
    _driver.Frame();
    return {};
}

std::string ScriptRunner::run_step(const TapStep& step) {
    if (_driver.Tap(step.node)) return {};
    return "no element " + step.node + " on screen";
}

std::string ScriptRunner::run_step(const ScreenshotStep& step) {
    // The capture must be requested before the frame it is to record; only after that frame can
    // its result be asked for.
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
    if (step.what == ExpectStep::What::Board) {
        const std::string board = BoardText(ReadBoardSnapshot());
        if (board == step.text) return {};
        return "the board is " + (board.empty() ? std::string("not on screen") : board);
    }
    if (step.what == ExpectStep::What::Snapshot) return expect_snapshot(step.text);
    if (step.what >= ExpectStep::What::View) return expect_choice(step);
    return expect_number(step);
}

std::string ScriptRunner::expect_snapshot(const std::string& file) {
    const std::optional<std::string> kept = engine::Paths::ReadFile(file);
    if (!kept) return "no snapshot file " + file;
    const Tezmo::RunSnapshotCodec::Result read = Tezmo::RunSnapshotCodec::Read(*kept);
    if (!read.snapshot) return file + " is no snapshot: " + read.error;
    const Tezmo::RefereeSystem* referee = GameDriver::Referee();
    const auto now = referee ? Tezmo::RunSnapshotter::Capture(*referee) : std::nullopt;
    if (!now) return "no battle to compare with " + file;
    const std::string expected = Tezmo::RunSnapshotCodec::Write(*read.snapshot);
    const std::string actual = Tezmo::RunSnapshotCodec::Write(*now);
    if (actual == expected) return {};
    const auto [at, unused] =
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const size_t from =
        static_cast<size_t>(std::max<std::ptrdiff_t>(0, at - expected.begin() - 30));
    return "the battle differs from " + file + ": it keeps ..." + expected.substr(from, 70) +
           "... where the battle has ..." + actual.substr(from, 70) + "...";
}

std::string ScriptRunner::expect_choice(const ExpectStep& step) {
    switch (step.what) {
        case ExpectStep::What::View: {
            const bool shown = _driver.IsViewShown(step.text);
            if (shown == step.flag) return {};
            return "the view " + step.text + " is " + yes_no(shown, "shown", "hidden");
        }
        case ExpectStep::What::Node: {
            const bool shown = _driver.FindNode(step.text) != nullptr;
            if (shown == step.flag) return {};
            return step.text + " is " + yes_no(shown, "shown", "hidden");
        }
        case ExpectStep::What::OnScreen: {
            const bool on = _driver.IsOnScreen(step.text);
            if (on == step.flag) return {};
            return step.text + yes_no(on, " is on screen", " is not on screen");
        }
        case ExpectStep::What::Toggle: {
            engine::GameObject* node = _driver.FindNode(step.text);
            // A missing node and a node without a Toggle component end in the same message,
            // whichever state was expected.
            const auto* toggle = node ? node->GetComponent<engine::Toggle>() : nullptr;
            if (!toggle) return "no switch " + step.text + " on screen";
            if (toggle->isOn() == step.flag) return {};
            return step.text + " is " + yes_no(toggle->isOn(), "on", "off");
        }
        case ExpectStep::What::Preview: {
            const Tezmo::BattleUI* hud = shown_hud();
            if (!hud) return "no battle screen";
            const size_t count = hud->PreviewCount();
            // Turns the count into a yes or no before comparing: two bars with a preview satisfy
            // "some", and zero satisfies "none".
            if ((count > 0) == step.flag) return {};
            return std::to_string(count) + " bars show a preview";
        }
        default:
            return {};
    }
}

// Asks for the exact number, unlike until, which takes a minimum: at wave 4, "expect wave 3" fails
// with "found 4" though "until wave 3" would pass.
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
        // Coins come from the save, so unlike wave and gold they need no battle.
        case ExpectStep::What::Coins:
            actual = GameDriver::SavedCoins();
            break;
        case ExpectStep::What::Best:
            if (const Tezmo::PlayerProxy* player = GameDriver::Player())
                actual = player->HistoryWave();
            break;
        case ExpectStep::What::Upgrade:
            if (const Tezmo::PlayerProxy* player = GameDriver::Player())
                actual = player->UpgradeId();
            break;
        default:
            break;
    }
    // An empty optional equals no number, so a value that could not be read fails the step even
    // when 0 was expected.
    if (actual == step.number) return {};
    return "found " + number_or_none(actual);
}

}  // namespace host
