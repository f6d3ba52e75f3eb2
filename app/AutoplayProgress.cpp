#include "AutoplayProgress.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/DurableFile.h"

namespace host {

namespace {

using Json = nlohmann::json;

Json ToJson(const RunRecord& record) {
    return Json{{"run", record.run},
                {"seed", record.seed},
                {"wave", record.wave},
                {"gold", record.gold},
                {"turns", record.turns},
                {"level", record.level},
                {"strengths", record.strengths},
                {"offered", record.offered},
                {"kills", record.kills},
                {"gameSeconds", record.gameSeconds},
                {"end", record.end},
                {"error", record.error},
                {"liveObjects", record.liveObjects},
                {"report", record.report ? Json(record.report->ToJsonValue()) : Json()}};
}

RunRecord FromJson(const Json& json) {
    RunRecord record;
    record.run = json.at("run").get<int>();
    record.seed = json.at("seed").get<uint64_t>();
    record.wave = json.at("wave").get<int>();
    record.gold = json.at("gold").get<int>();
    record.turns = json.at("turns").get<int>();
    record.level = json.at("level").get<int>();
    record.strengths = json.at("strengths").get<std::vector<std::pair<int, int>>>();
    record.offered = json.at("offered").get<std::vector<int>>();
    record.kills = json.at("kills").get<int>();
    record.gameSeconds = json.at("gameSeconds").get<double>();
    record.end = json.at("end").get<std::string>();
    record.error = json.at("error").get<std::string>();
    record.liveObjects = json.at("liveObjects").get<size_t>();
    if (const Json& report = json.at("report"); !report.is_null()) {
        record.report = Tezmo::RunReport::FromJsonValue(report);
        if (!record.report)
            throw Json::other_error::create(501, "a run's report is damaged", &json);
    }
    return record;
}

}  // namespace

std::filesystem::path AutoplayProgress::Path(const std::filesystem::path& dataDir) {
    return dataDir / "autoplay-progress.json";
}

bool AutoplayProgress::Save(const std::filesystem::path& dataDir) const {
    Json finishedRuns = Json::array();
    for (const RunRecord& record : finished)
        finishedRuns.push_back(ToJson(record));
    const Json json{{"finished", finishedRuns},
                    {"current", ToJson(current)},
                    {"choices", choices},
                    {"wallSeconds", wallSeconds}};
    std::string error;
    if (engine::DurableFile::Replace(Path(dataDir), json.dump(), error)) return true;
    engine::Log::Error("autoplay: the progress could not be kept: {}", error);
    return false;
}

std::optional<AutoplayProgress> AutoplayProgress::Load(const std::filesystem::path& dataDir) {
    const std::optional<std::string> text = engine::Paths::ReadFile(Path(dataDir));
    if (!text) return std::nullopt;
    const Json json = Json::parse(*text, nullptr, false);
    try {
        AutoplayProgress progress;
        for (const Json& record : json.at("finished"))
            progress.finished.push_back(FromJson(record));
        progress.current = FromJson(json.at("current"));
        progress.choices = json.at("choices").get<std::string>();
        progress.wallSeconds = json.at("wallSeconds").get<double>();
        return progress;
    } catch (const Json::exception& error) {
        engine::Log::Error("autoplay: {} is damaged ({}), the session starts afresh",
                           Path(dataDir).string(), error.what());
        return std::nullopt;
    }
}

void AutoplayProgress::Remove(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::remove(Path(dataDir), ec);
}

}  // namespace host
