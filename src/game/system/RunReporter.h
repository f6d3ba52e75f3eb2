#pragma once

#include <string>

#include "common/Singleton.h"
#include "data/RunReport.h"

namespace Tezmo {

// Gathers the run report of the battle in progress from where blows land, monsters fall,
// chains are walked and strengths are taken, and appends it to runs.jsonl when the run is
// banked. A battle taken up from run.json starts a report marked as continued: the totals
// before the interruption are not in the snapshot.
class RunReporter : public Singleton<RunReporter> {
    friend class Singleton<RunReporter>;

public:
    void Begin(uint64_t seed, bool continued);
    void NoteDealt(const std::string& source, int damage);
    void NoteTaken(int monsterId, const std::string& weapon, int damage, bool heroFell);
    void NoteKill(int monsterId) { _report.AddKill(monsterId); }
    void NoteChain(int length) { _report.NoteChain(length); }
    void NoteTurn(int turns) { _report.turns = turns; }
    void NoteStrength(int id, int wave) { _report.strengths.push_back({id, wave}); }
    void NoteRevival();
    // Appends the report with the banked figures; a second call for the same run is ignored.
    void Finish(int gold, int wave);
    // A snapshot banked from home: the report of this session's battle when it is that run,
    // else a continued report with the snapshot's figures alone.
    void FinishAbandoned(int gold, int wave);
    const RunReport& Current() const { return _report; }

private:
    RunReporter() = default;

    RunReport _report;
    bool _heroFell = false;
    bool _open = false;
};

}  // namespace Tezmo
