#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "AutoplayBot.h"
#include "data/RunReportFile.h"
#include "kit/GameKit.h"

namespace host {
namespace {

std::vector<std::string> lines_of(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// While it lives, no file of this process may grow past `bytes`: a write that would is cut
// there and fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes) {
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_before);
        rlimit limit = _before;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _before{};
    void (*_signal)(int) = SIG_DFL;
};

// The bot plays a few turns and leaves as a player does; the report the game appended holds
// what the run came to.
TEST(RunReport, ABankedRunAppendsWhatItCameTo) {
    kit::TempDir data;
    kit::KitOptions options;
    options.startScene = "main";
    options.dataDirectory = data.path();
    kit::GameKit kit(options);
    AutoplayBot bot(kit.driver());
    bot.SetTurnLimit(4);
    const RunRecord record = bot.Play(0, 11);
    ASSERT_EQ(record.end, "turn_limit") << record.error;

    const std::vector<std::string> lines = lines_of(data.path() / "runs.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json report = nlohmann::json::parse(lines.front());
    EXPECT_EQ(report["wave"], record.wave);
    EXPECT_EQ(report["gold"], record.gold);
    EXPECT_GE(report["turns"].get<int>(), record.turns);
    int kills = 0;
    for (const auto& [id, count] : report["kills"].items())
        kills += count.get<int>();
    EXPECT_EQ(kills, record.kills);
    EXPECT_GT(report["damage_dealt"].value("attack", 0), 0);
    EXPECT_GE(report["longest_chain"].get<int>(), 1);
    // The bot's own word for a run it stopped, where a player's would be "left".
    EXPECT_EQ(report["end"], "turn_limit");
    EXPECT_EQ(report["revived"], false);
    EXPECT_FALSE(report.contains("continued"));
    // The autoplay's line carries the same report.
    ASSERT_TRUE(record.report.has_value());
    EXPECT_EQ(nlohmann::json::parse(RunLine(record))["report"], report);
}

TEST(RunReport, AReportReadsBackAsWrittenAndADamagedOneNotAtAll) {
    Tezmo::RunReport report;
    report.seed = 18446744073709551615u;
    report.wave = 4;
    report.turns = 31;
    report.gold = 90;
    report.AddKill(1002);
    report.AddDamageDealt("attack", 40);
    report.AddDamageDealt("skill:7", 12);
    report.AddDamageTaken(1002, "fist", 9);
    report.NoteChain(6);
    report.strengths = {{21, 1}, {8, 3}};
    report.revived = true;
    report.end = "dead";
    EXPECT_EQ(Tezmo::RunReport::FromJson(report.ToJson()), report);

    const std::string whole = report.ToJson();
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    for (const std::string& damaged : {
             std::string("not json"),
             std::string("[1,2]"),
             with(R"("wave":4)", R"("wave":-4)"),
             with(R"("turns":31,)", ""),
             with(R"("kills":{"1002":1})", R"("kills":{"boss":1})"),
             with(R"("attack":40)", R"("attack":"forty")"),
             with(R"("strengths":[)", R"("strengths":[7,)"),
             with(R"("revived":true)", R"("revived":1)"),
             with(R"("end":"dead")", R"("end":null)"),
             with(R"("gold":90)", R"("gold":99999999999)"),
         }) {
        EXPECT_EQ(Tezmo::RunReport::FromJson(damaged), std::nullopt) << damaged;
    }
}

TEST(RunReport, TheSummaryGivesTheMedianShareOfEachSourceOverTheRuns) {
    const auto run = [](std::map<std::string, int> dealt) {
        RunRecord record;
        record.report.emplace();
        record.report->damageDealt = std::move(dealt);
        return record;
    };
    std::vector<RunRecord> records{
        run({{"attack", 50}, {"skill:3", 50}}),
        run({{"attack", 90}, {"bullet", 10}}),
        run({{"attack", 30}, {"skill:3", 60}, {"bullet", 10}}),
        run({}),      // dealt nothing: no shares to count
        RunRecord{},  // never banked: no report
    };
    const nlohmann::json summary = nlohmann::json::parse(SummaryLine(records, 1.0));
    const nlohmann::json shares = summary["median_damage_share"];
    EXPECT_DOUBLE_EQ(shares["attack"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(shares["skill:3"].get<double>(), 0.5);  // 0.5, 0 and 0.6
    EXPECT_DOUBLE_EQ(shares["bullet"].get<double>(), 0.1);   // 0, 0.1 and 0.1
    EXPECT_EQ(shares.size(), 3u);
}

TEST(RunReport, TheFileIsBoundedToTwoGenerations) {
    kit::TempDir data;
    const std::filesystem::path file = data.path() / "runs.jsonl";
    Tezmo::RunReport report;
    report.end = "dead";
    report.damageDealt["attack"] = 7;
    const std::uintmax_t line = report.ToJson().size() + 1;
    const int perFile = static_cast<int>(Tezmo::RunReportFile::MaxBytes / line) + 1;
    for (int i = 0; i < perFile * 3; ++i)
        ASSERT_TRUE(Tezmo::RunReportFile::AppendTo(file, report));
    const std::filesystem::path older = data.path() / "runs.1.jsonl";
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(file), Tezmo::RunReportFile::MaxBytes + line);
    EXPECT_LE(std::filesystem::file_size(older), Tezmo::RunReportFile::MaxBytes + line);
    EXPECT_EQ(lines_of(older).back(), report.ToJson());
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data.path()))
        ++files;
    EXPECT_EQ(files, 2);
}

TEST(RunReport, ALineTheDiskCannotTakeWholeLeavesNoTornLineBefore) {
    kit::TempDir data;
    const std::filesystem::path file = data.path() / "runs.jsonl";
    Tezmo::RunReport report;
    report.end = "dead";
    ASSERT_TRUE(Tezmo::RunReportFile::AppendTo(file, report));
    const std::uintmax_t before = std::filesystem::file_size(file);
    {
        // The disk takes only part of the next line, as a full one does.
        const FileSizeLimit limit(before + 10);
        EXPECT_FALSE(Tezmo::RunReportFile::AppendTo(file, report));
    }
    EXPECT_EQ(std::filesystem::file_size(file), before);
    ASSERT_TRUE(Tezmo::RunReportFile::AppendTo(file, report));
    EXPECT_EQ(lines_of(file), std::vector<std::string>(2, report.ToJson()));
}

TEST(RunReport, TheLineNamesEverySource) {
    Tezmo::RunReport report;
    report.AddDamageDealt("skill:3", 5);
    report.AddDamageDealt("skill:3", 4);
    report.AddDamageDealt("chain:8", 0);
    report.AddDamageTaken(12, "fist", 6);
    report.AddKill(12);
    report.AddKill(12);
    report.NoteChain(5);
    report.NoteChain(3);
    report.strengths.push_back({21, 2});
    report.continued = true;
    const nlohmann::json line = nlohmann::json::parse(report.ToJson());
    EXPECT_EQ(line["damage_dealt"], (nlohmann::json{{"skill:3", 9}}));
    EXPECT_EQ(line["damage_taken"]["12:fist"], 6);
    EXPECT_EQ(line["kills"]["12"], 2);
    EXPECT_EQ(line["longest_chain"], 5);
    EXPECT_EQ(line["strengths"][0]["wave"], 2);
    EXPECT_EQ(line["continued"], true);
}

}  // namespace
}  // namespace host
