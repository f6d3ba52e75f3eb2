#pragma once

#include <optional>
#include <string>

#include "common/Singleton.h"
#include "data/RunReport.h"

namespace Tezmo {

// Gathers the run report of the battle in progress from where blows land, monsters fall,
// chains are walked and strengths are taken, and appends it to runs.jsonl when the run is
// banked. A battle taken up from run.json goes on with the totals the snapshot kept; one
// from a snapshot without them starts a report marked as continued.
class RunReporter : public Singleton<RunReporter> {
    friend class Singleton<RunReporter>;

public:
    void Begin(uint64_t seed, bool continued);
    // Goes on with a run taken up from a snapshot: its kept totals, or a continued report.
    void Resume(const std::optional<RunReport>& kept, uint64_t seed);
    void NoteDealt(const std::string& source, int damage);
    void NoteTaken(int monsterId, const std::string& weapon, int damage, bool heroFell);
    void NoteKill(int monsterId) { _report.AddKill(monsterId); }
    void NoteChain(int length) { _report.NoteChain(length); }
    // The battle's own count of turns; a resumed battle counts again from the kept turn.
    void NoteTurn(int turns) { _report.turns = _turnsBefore + turns; }
    void NoteStrength(int id, int wave) { _report.strengths.push_back({id, wave}); }
    void NoteRevival();
    // Appends the report with the banked figures; a second call for the same run is ignored.
    // `heroFell` is the result's word on how the run ended (a blow the report saw counts too).
    void Finish(int gold, int wave, bool heroFell = false);
    // A snapshot banked from home: the report of this session's battle when it is that run,
    // else the snapshot's kept totals (or a continued report) with its figures.
    void FinishAbandoned(int gold, int wave, const std::optional<RunReport>& kept);
    // The autoplay's word for how the run ended ("turn_limit"), kept over "dead" or "left".
    void NoteEnd(std::string end) { _report.end = std::move(end); }
    const RunReport& Current() const { return _report; }
    // Whether a battle's report is being gathered (begun and not yet appended).
    bool IsOpen() const { return _open; }

private:
    RunReporter() = default;

    RunReport _report;
    int _turnsBefore = 0;
    bool _heroFell = false;
    bool _open = false;
};

}  // namespace Tezmo
