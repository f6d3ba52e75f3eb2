#include "AutoplayBot.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

#include "GameDriver.h"
#include "StopSignal.h"
#include "ViewPaths.h"
#include "common/MessageType.h"
#include "config/HeroSkillDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/Player.h"
#include "game/role/SuperMan.h"
#include "game/system/GrowupSystem.h"
#include "game/system/RefereeSystem.h"
#include "game/system/RunReporter.h"
#include "third/EventManager.h"

namespace host {

namespace {

// Longest wait, in seconds, for a change of scene: into the battle, to the result and back home.
constexpr float kSceneSeconds = 15.0f;

// The view a node path starts with.
constexpr std::string_view view_of(std::string_view path) {
    // A path without a slash is returned whole, since find then gives npos and substr stops at the
    // end.
    return path.substr(0, path.find('/'));
}

// The buttons that close the dialogs the bot answers by closing them.
constexpr std::array kCloseButtons = {ViewPaths::TutorialClose, ViewPaths::SkipClose,
                                      ViewPaths::ReliveClose};

// Null when there is no hero or the hero lacks the component, so callers check before use.
Tezmo::GrowupSystem* hero_growth() {
    Tezmo::SuperMan* hero = GameDriver::Hero();
    return hero ? hero->gameObject().GetComponent<Tezmo::GrowupSystem>() : nullptr;
}

}  // namespace

RunRecord AutoplayBot::Play(int run, uint64_t seed) {
    RunRecord record;
    record.run = run;
    record.seed = seed;
    engine::Random::Seed(seed);
    _choices.seed(seed);
    record.liveObjects = engine::World::Instance().LiveObjectCount();
    return play(std::move(record));
}

RunRecord AutoplayBot::Resume(RunRecord record) {
    record.end.clear();
    return play(std::move(record));
}

std::string AutoplayBot::ChoicesState() const {
    std::ostringstream out;
    out << _choices;
    return out.str();
}

bool AutoplayBot::RestoreChoices(const std::string& state) {
    std::istringstream in(state);
    std::mt19937_64 restored;
    in >> restored;
    if (in.fail()) return false;
    _choices = restored;
    return true;
}

RunRecord AutoplayBot::play(RunRecord record) {
    _offered = record.offered;
    if (!start_battle(record)) return record;

    int kills = record.kills;
    const Tezmo::MessageEvent countKill([&kills](const Tezmo::MessageData&) { ++kills; });
    Tezmo::EventManager::Instance().AddListener(Tezmo::MessageType::LOCAL_MONSTER_DEAD, countKill);
    const double started = _driver.GameSeconds();
    play_turns(record);
    Tezmo::EventManager::Instance().RemoveListener(Tezmo::MessageType::LOCAL_MONSTER_DEAD,
                                                   countKill);
    record.kills = kills;
    record.gameSeconds += _driver.GameSeconds() - started;
    if (record.end == "interrupted") {
        record.offered = _offered;
        return record;
    }
    read_result(record);
    // A stopped host leaves the battle where it is.
    if (record.end == "stopped") return record;
    if (record.end == "turn_limit") Tezmo::RunReporter::Instance().NoteEnd(record.end);
    record.stranded = !go_home(record);
    if (record.stranded && record.end != "error") {
        record.end = "error";
        record.error = "could not return home";
    }
    const Tezmo::RunReporter& reporter = Tezmo::RunReporter::Instance();
    if (!record.stranded && !reporter.IsOpen()) record.report = reporter.Current();
    return record;
}

bool AutoplayBot::start_battle(RunRecord& record) {
    if (!_driver.RunUntil([&] { return _driver.FindNode(ViewPaths::Fight) != nullptr; },
                          kSceneSeconds) ||
        !_driver.Tap(ViewPaths::Fight) ||
        !_driver.RunUntil([&] { return GameDriver::Referee() != nullptr; }, kSceneSeconds)) {
        // A stopped host cuts the wait for the battle short: the home screen did nothing wrong.
        if (StopSignal::Requested()) {
            record.end = "stopped";
            return false;
        }
        record.end = "error";
        record.error = "the battle did not start from the home screen";
        record.stranded = true;
        return false;
    }
    return true;
}

void AutoplayBot::play_turns(RunRecord& record) {
    float idle = 0.0f;
    int answers = 0;
    while (true) {
        if (StopSignal::Requested()) {
            record.end = "stopped";
            return;
        }
        Tezmo::RefereeSystem* referee = GameDriver::Referee();
        if (!referee) {
            record.end = "error";
            record.error = "the battle ended without a result";
            return;
        }
        if (referee->IsRunOver()) {
            record.end = "dead";
            return;
        }
        if (answer_dialog()) {
            if (++answers > kMostAnswersPerTurn) {
                stuck(record, "dialogs keep opening and no turn comes");
                return;
            }
            idle = 0.0f;
            continue;
        }
        if (interrupt(*referee, record)) return;
        if (take_turn(*referee)) {
            idle = 0.0f;
            ++_turnsHere;
            answers = 0;
            if (++record.turns >= _turnLimit) {
                record.end = "turn_limit";
                return;
            }
            continue;
        }
        _driver.Frame();
        idle += GameDriver::kDelta;
        if (idle > kStallSeconds) {
            stuck(record, "no turn for " + std::to_string(static_cast<int>(kStallSeconds)) + " s");
            return;
        }
    }
}

void AutoplayBot::stuck(RunRecord& record, std::string why) {
    record.end = "turn_limit";
    record.stuck = std::move(why);
}

bool AutoplayBot::answer_dialog() {
    // Most frames show no dialog; one look at the shown views settles that. Dialogs may be
    // open together (the tutorial under the skip offer): only the top one takes a finger.
    _driver.ShownViews(_shown);
    for (auto view = _shown.rbegin(); view != _shown.rend(); ++view) {
        if (*view == view_of(ViewPaths::GrowupCards.front())) return pick_card();
        for (const char* close : kCloseButtons) {
            if (*view == view_of(close)) return _driver.FindNode(close) && _driver.Tap(close);
        }
    }
    return false;
}

bool AutoplayBot::interrupt(Tezmo::RefereeSystem& referee, RunRecord& record) {
    if (_interruptEvery <= 0 || _turnsHere < _interruptEvery) return false;
    // A monster still dying has not sent its death message, which the kill count hears.
    if (!referee.IsTurnQuiet() || referee.AnyMonsterDying() || !referee.SaveTurn()) return false;
    _turnsHere = 0;
    record.end = "interrupted";
    return true;
}

bool AutoplayBot::pick_card() {
    if (Tezmo::GrowupSystem* growth = hero_growth()) {
        for (int id : growth->GetOfferIDs())
            _offered.push_back(id);
    }
    std::vector<const char*> cards;
    for (const char* card : ViewPaths::GrowupCards) {
        if (_driver.FindNode(card)) cards.push_back(card);
    }
    if (cards.empty()) return false;
    std::uniform_int_distribution<size_t> pick(0, cards.size() - 1);
    _driver.Tap(cards[pick(_choices)]);
    return true;
}

bool AutoplayBot::take_turn(Tezmo::RefereeSystem& referee) {
    Tezmo::Player* player = referee.GetPlayer();
    // False only means not now: play_turns then runs a frame and asks again. The board is read
    // after these checks, so a plan is made only when the player can act.
    if (!player || !player->IsReady() || player->IsPlaying() || referee.Round() != 1) return false;
    const ChainPlanner::Plan plan = _planner.Best(ReadBoardSnapshot());
    if (plan.cells.empty()) return false;
    if (!_driver.Drag(plan.cells)) return false;
    // The walk starts on release; wait until it has.
    _driver.RunUntil([&] { return !player->IsReady() || player->IsPlaying(); }, 1.0f);
    // The state decides, not the wait's result. A drag that set nothing in motion is not counted
    // as a turn and leaves the idle time running.
    return player->IsPlaying() || !player->IsReady();
}

void AutoplayBot::read_result(RunRecord& record) const {
    record.wave = Tezmo::RefereeSystem::Wave;
    record.gold = Tezmo::RefereeSystem::Gold;
    record.offered = _offered;
    const Tezmo::GrowupSystem* growth = hero_growth();
    // Without a hero the level stays 0 and the strengths stay empty; wave and gold are static and
    // already copied.
    if (!growth) return;
    record.level = growth->Level();
    for (const auto& strength :
         Framework::Scripts::Table::Data::HeroSkillDataManager::Instance().GetAllItem()) {
        const int level = growth->GetStrengLv(strength.Id);
        if (level > 0) record.strengths.emplace_back(strength.Id, level);
    }
}

bool AutoplayBot::go_home(RunRecord& record) {
    // After a death the result view is awaited directly; any other end has to leave the battle
    // first.
    if (record.end != "dead") {
        // Leave the battle the way a player does: the home button, then leave.
        if (!_driver.Tap(ViewPaths::BattleHome)) return false;
        if (!_driver.RunUntil([&] { return _driver.FindNode(ViewPaths::LeaveBattle) != nullptr; },
                              3.0f))
            return false;
        _driver.Tap(ViewPaths::LeaveBattle);
    }
    if (!_driver.RunUntil([&] { return _driver.FindNode(ViewPaths::ResultConfirm) != nullptr; },
                          kSceneSeconds))
        return false;
    // The tap's own result is not checked, because the wait for the fight button shows whether it
    // worked.
    _driver.Tap(ViewPaths::ResultConfirm);
    return _driver.RunUntil([&] { return _driver.FindNode(ViewPaths::Fight) != nullptr; },
                            kSceneSeconds);
}

}  // namespace host
