#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
    EXPECT_EQ(report["end"], "left");
    EXPECT_EQ(report["revived"], false);
    EXPECT_FALSE(report.contains("continued"));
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
