#include "Autoplay.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>

#include "GameDriver.h"
#include "StopSignal.h"

namespace host {

namespace {

template <typename Number>
double median(std::vector<Number> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    return (values[middle - 1] + values[middle]) / 2.0;
}

// Each source's median share of a run's damage dealt, over the runs that dealt any; a source
// a run did not use counts as a share of 0 in that run.
nlohmann::ordered_json median_damage_shares(const std::vector<RunRecord>& records) {
    std::map<std::string, std::vector<double>> shares;
    size_t runs = 0;
    for (const RunRecord& record : records) {
        if (!record.report) continue;
        double total = 0.0;
        for (const auto& [source, damage] : record.report->damageDealt)
            total += damage;
        if (total <= 0.0) continue;
        for (const auto& [source, damage] : record.report->damageDealt) {
            std::vector<double>& of = shares[source];
            of.resize(runs, 0.0);
            of.push_back(damage / total);
        }
        ++runs;
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& [source, of] : shares) {
        of.resize(runs, 0.0);
        out[source] = std::round(median(std::move(of)) * 1000.0) / 1000.0;
    }
    return out;
}

}  // namespace

std::string RunLine(const RunRecord& record) {
    nlohmann::ordered_json line;
    line["run"] = record.run;
    line["seed"] = record.seed;
    line["wave"] = record.wave;
    line["gold"] = record.gold;
    line["turns"] = record.turns;
    line["level"] = record.level;
    line["strengths"] = nlohmann::ordered_json::array();
    for (const auto& [id, level] : record.strengths)
        line["strengths"].push_back({{"id", id}, {"level", level}});
    line["kills"] = record.kills;
    line["game_seconds"] = std::round(record.gameSeconds * 100.0) / 100.0;
    line["end"] = record.end;
    if (!record.error.empty()) line["error"] = record.error;
    if (!record.stuck.empty()) line["stuck"] = record.stuck;
    if (record.report) line["report"] = record.report->ToJsonValue();
    return line.dump();
}

std::string SummaryLine(const std::vector<RunRecord>& records, double wallSeconds) {
    std::vector<int> waves;
    std::map<std::string, int> ends;
    std::map<int, int> offered;
    std::map<int, int> taken;
    double gameSeconds = 0.0;
    nlohmann::ordered_json live = nlohmann::ordered_json::array();
    for (const RunRecord& record : records) {
        waves.push_back(record.wave);
        ++ends[record.end];
        gameSeconds += record.gameSeconds;
        live.push_back(record.liveObjects);
        for (int id : record.offered)
            ++offered[id];
        for (const auto& [id, level] : record.strengths)
            ++taken[id];
    }
    nlohmann::ordered_json summary;
    summary["summary"] = true;
    summary["runs"] = records.size();
    summary["median_wave"] = median(waves);
    summary["max_wave"] = waves.empty() ? 0 : *std::max_element(waves.begin(), waves.end());
    summary["past_wave_30"] =
        std::count_if(waves.begin(), waves.end(), [](int w) { return w > 30; });
    summary["ends"] = ends;
    nlohmann::ordered_json offeredIds = nlohmann::ordered_json::array();
    for (const auto& [id, count] : offered)
        offeredIds.push_back(id);
    nlohmann::ordered_json takenIds = nlohmann::ordered_json::array();
    for (const auto& [id, count] : taken)
        takenIds.push_back(id);
    summary["offered_ids"] = offeredIds;
    summary["taken_ids"] = takenIds;
    summary["median_damage_share"] = median_damage_shares(records);
    summary["game_seconds"] = std::round(gameSeconds * 10.0) / 10.0;
    summary["wall_seconds"] = std::round(wallSeconds * 1000.0) / 1000.0;
    summary["time_warp"] = wallSeconds > 0.0 ? std::round(gameSeconds / wallSeconds) : 0.0;
    summary["live_objects"] = live;
    return summary.dump();
}

int RunAutoplay(GameDriver& driver, int runs, uint64_t seed, std::ostream& out,
                AutoplayInterruption interruption) {
    AutoplayBot bot(driver);
    bot.SetInterruptEvery(interruption.every);
    std::vector<RunRecord> records;
    double earlierWall = 0.0;
    std::optional<RunRecord> resumed;
    if (interruption.resumed) {
        records = interruption.resumed->finished;
        earlierWall = interruption.resumed->wallSeconds;
        resumed = interruption.resumed->current;
        bot.RestoreChoices(interruption.resumed->choices);
    }
    const auto started = std::chrono::steady_clock::now();
    const auto wall = [&] {
        const std::chrono::duration<double> here = std::chrono::steady_clock::now() - started;
        return earlierWall + here.count();
    };
    int status = 0;
    for (int run = static_cast<int>(records.size()); run < runs; ++run) {
        RunRecord record = resumed ? bot.Resume(std::move(*resumed))
                                   : bot.Play(run, seed + static_cast<uint64_t>(run));
        resumed.reset();
        if (record.end == "interrupted") {
            const AutoplayProgress progress{records, record, bot.ChoicesState(), wall()};
            out.flush();
            if (progress.Save(interruption.dataDir) && interruption.relaunch)
                interruption.relaunch();
            // The relaunch starts no fresh process once a stop has been asked for.
            if (StopSignal::Requested()) {
                record.end = "stopped";
            } else {
                record.end = "error";
                record.error = "the session could not go on in a fresh process";
            }
        }
        records.push_back(std::move(record));
        out << RunLine(records.back()) << std::endl;
        if (StopSignal::Requested()) {
            status = StopSignal::ExitStatus();
            break;
        }
        if (records.back().end != "error") continue;
        status = 1;
        // A run that could not get home leaves nowhere to start the next one from.
        if (records.back().stranded) break;
    }
    if (!interruption.dataDir.empty()) AutoplayProgress::Remove(interruption.dataDir);
    out << SummaryLine(records, wall()) << std::endl;
    return status;
}

}  // namespace host
