#include "game/system/RunReporter.h"

#include <algorithm>

#include "data/RunReportFile.h"

namespace Tezmo {

void RunReporter::Begin(uint64_t seed, bool continued) {
    _report = RunReport{};
    _report.seed = seed;
    _report.continued = continued;
    _turnsBefore = 0;
    _heroFell = false;
    _open = true;
}

void RunReporter::Resume(const std::optional<RunReport>& kept, uint64_t seed) {
    if (!kept) {
        Begin(seed, true);
        return;
    }
    _report = *kept;
    _report.end.clear();
    // The battle taken up counts the kept turn as its first.
    _turnsBefore = std::max(0, kept->turns - 1);
    _heroFell = false;
    _open = true;
}

void RunReporter::NoteDealt(const std::string& source, int damage) {
    _report.AddDamageDealt(source.empty() ? "attack" : source, damage);
}

void RunReporter::NoteTaken(int monsterId, const std::string& weapon, int damage, bool heroFell) {
    _report.AddDamageTaken(monsterId, weapon.empty() ? "attack" : weapon, damage);
    _heroFell = _heroFell || heroFell;
}

void RunReporter::NoteRevival() {
    _report.revived = true;
    _heroFell = false;
}

void RunReporter::Finish(int gold, int wave, bool heroFell) {
    if (!_open) return;
    _open = false;
    _report.gold = gold;
    _report.wave = wave;
    if (_report.end.empty()) _report.end = heroFell || _heroFell ? "dead" : "left";
    RunReportFile::Append(_report);
}

void RunReporter::FinishAbandoned(int gold, int wave, const std::optional<RunReport>& kept) {
    if (!_open) {
        Resume(kept, 0);
        if (!kept) _report.seed.reset();
    }
    _report.end = "left";
    Finish(gold, wave);
}

}  // namespace Tezmo
