#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ChainPlanner.h"
#include "data/RunReport.h"

namespace Tezmo {
class RefereeSystem;
}

namespace host {

class GameDriver;

// What one run came to.
struct RunRecord {
    int run = 0;
    uint64_t seed = 0;
    int wave = 0;
    int gold = 0;
    int turns = 0;
    int level = 0;
    std::vector<std::pair<int, int>> strengths;  // (id, level) of every strength taken
    std::vector<int> offered;                    // every id a level-up offered
    int kills = 0;
    double gameSeconds = 0.0;
    // "dead", "turn_limit" (the turns ran out, or the run could not go on: `stuck` says why),
    // "stopped" (the host was asked to stop), "error", or "interrupted" to be taken up again
    std::string end;
    std::string error;
    std::string stuck;
    size_t liveObjects = 0;  // scene objects alive at home before the run
    bool stranded = false;   // the bot could not get back home: no further run can start
    // The run report the game wrote when the run was banked; nothing when it was not.
    std::optional<Tezmo::RunReport> report;
};

// Plays one run from the home screen and back, as a player would: presses the fight button,
// reads the board and drags the best chain it finds each turn, picks a level-up card at random,
// declines every advertisement, and confirms the result.
class AutoplayBot {
public:
    static constexpr int kTurnLimit = 400;
    // Game seconds without a turn after which the run counts as stuck.
    static constexpr float kStallSeconds = 120.0f;
    // Dialogs answered in a row without a turn after which the run counts as stuck: more
    // level-ups than the tables allow in one chain.
    static constexpr int kMostAnswersPerTurn = 200;

    explicit AutoplayBot(GameDriver& driver) : _driver(driver) {}

    // A shorter run for measurements: the run ends as "turn_limit" after `turns` turns.
    void SetTurnLimit(int turns) { _turnLimit = turns; }
    // After every `turns` turns played in this process, the run stops at the start of a turn
    // with that turn kept in run.json, and ends as "interrupted".
    void SetInterruptEvery(int turns) { _interruptEvery = turns; }

    RunRecord Play(int run, uint64_t seed);
    // Goes on with an interrupted run: its battle is taken up from run.json.
    RunRecord Resume(RunRecord record);

    // The source the bot picks level-up cards with, as text, and taking it up again.
    std::string ChoicesState() const;
    bool RestoreChoices(const std::string& state);

private:
    RunRecord play(RunRecord record);
    bool start_battle(RunRecord& record);
    bool interrupt(Tezmo::RefereeSystem& referee, RunRecord& record);
    void play_turns(RunRecord& record);
    // Answers the top dialog on screen; whether there was one.
    bool answer_dialog();
    // Taps one of the level-up cards at random; whether there was one.
    bool pick_card();
    // Ends a run that cannot go on.
    static void stuck(RunRecord& record, std::string why);
    bool take_turn(Tezmo::RefereeSystem& referee);
    void read_result(RunRecord& record) const;
    bool go_home(RunRecord& record);

    GameDriver& _driver;
    int _turnLimit = kTurnLimit;
    int _interruptEvery = 0;
    int _turnsHere = 0;
    ChainPlanner _planner;
    std::mt19937_64 _choices;
    std::vector<int> _offered;
    std::vector<std::string_view> _shown;  // answer_dialog's look at the views, kept for the next
};

}  // namespace host
