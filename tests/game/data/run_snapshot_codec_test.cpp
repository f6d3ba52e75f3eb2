#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/RunSnapshotCodec.h"

namespace {

using Tezmo::RunSnapshot;
using Tezmo::RunSnapshotCodec;

RunSnapshot SampleSnapshot() {
    RunSnapshot snapshot;
    snapshot.serial = 4;
    snapshot.tables = "00ff00ff00ff00ff";
    snapshot.wave = 7;
    snapshot.round = 1;
    snapshot.gold = 321;
    snapshot.reliveTime = 1;
    snapshot.hero = {10,
                     3,
                     90.0f,
                     {55, 120, 14, 3, 1.5f, 0.1f},
                     RunSnapshot::Shield{6, 1},
                     4,
                     37,
                     {{7, 1}, {3, 1}, {12, 2}},
                     {{1, 2}}};
    snapshot.monsters = {{1002, 5, 4, 2, 180.0f, {30, 40, 8, 1, 1.5f, 0.05f}, std::nullopt}};
    snapshot.monstersMade = 6;
    snapshot.bricks.assign(RunSnapshot::Rows * RunSnapshot::Cols, 2);
    snapshot.bricks[10 * RunSnapshot::Cols + 3] = RunSnapshot::NoBrick;
    snapshot.random = "1 2 3";
    return snapshot;
}

TEST(RunSnapshotCodec, WhatIsWrittenReadsBackTheSame) {
    const std::string text = RunSnapshotCodec::Write(SampleSnapshot());
    const RunSnapshotCodec::Result read = RunSnapshotCodec::Read(text);
    ASSERT_TRUE(read.snapshot) << read.error;
    EXPECT_EQ(RunSnapshotCodec::Write(*read.snapshot), text);
    EXPECT_EQ(read.snapshot->hero.grants, SampleSnapshot().hero.grants);
    EXPECT_FLOAT_EQ(read.snapshot->hero.attr.critiPer, 0.1f);
}

TEST(RunSnapshotCodec, AnythingThatIsNotWhollyASnapshotIsRefusedWithItsFault) {
    const nlohmann::ordered_json good =
        nlohmann::ordered_json::parse(RunSnapshotCodec::Write(SampleSnapshot()));
    struct Case {
        const char* name;
        std::function<void(nlohmann::ordered_json&)> spoil;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"another version", [](auto& j) { j["version"] = 2; }, "version 2"},
        {"no wave", [](auto& j) { j.erase("wave"); }, "no \"wave\""},
        {"a wave of text", [](auto& j) { j["wave"] = "7"; }, "wave is not an integer"},
        {"a huge gold", [](auto& j) { j["gold"] = 1e300; }, "gold is not an integer"},
        {"negative gold", [](auto& j) { j["gold"] = -1; }, "gold is out of range"},
        {"a board cut short", [](auto& j) { j["bricks"].erase(0); }, "do not cover the board"},
        {"an unknown colour", [](auto& j) { j["bricks"][0] = 9; }, "unknown colour"},
        {"a hero off the board", [](auto& j) { j["hero"]["row"] = 11; }, "hero.row"},
        {"a dead hero", [](auto& j) { j["hero"]["attr"]["hp"] = 0; }, "hero.attr.hp"},
        {"a buff of no grant", [](auto& j) { j["hero"]["buffs"][0]["grant"] = 3; }, "grant"},
        {"a broken grant", [](auto& j) { j["hero"]["grants"][0] = 7; }, "[id, levels]"},
        {"a monster at a bad cell", [](auto& j) { j["monsters"][0]["col"] = -1; }, "col"},
        {"no random state", [](auto& j) { j["random"] = ""; }, "random state"},
    };
    for (const Case& c : cases) {
        nlohmann::ordered_json spoilt = good;
        c.spoil(spoilt);
        const RunSnapshotCodec::Result read = RunSnapshotCodec::Read(spoilt.dump());
        EXPECT_FALSE(read.snapshot) << c.name;
        EXPECT_NE(read.error.find(c.fault), std::string::npos) << c.name << ": " << read.error;
    }
    for (const char* text : {"", "{", "[]", "null", "\xff\xfe"}) {
        EXPECT_FALSE(RunSnapshotCodec::Read(text).snapshot) << text;
    }
}

TEST(RunSnapshotCodec, TheRunReportSoFarIsKeptBesideTheRunAndNeverCostsIt) {
    RunSnapshot snapshot = SampleSnapshot();
    snapshot.report.emplace();
    snapshot.report->seed = 9;
    snapshot.report->turns = 12;
    snapshot.report->AddDamageDealt("chain:4", 33);
    snapshot.report->strengths = {{21, 2}};
    const RunSnapshotCodec::Result read = RunSnapshotCodec::Read(RunSnapshotCodec::Write(snapshot));
    ASSERT_TRUE(read.snapshot) << read.error;
    EXPECT_EQ(read.snapshot->report, snapshot.report);

    // A file from before the report was kept, and one whose report is damaged: the run reads,
    // without a report.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(RunSnapshotCodec::Write(snapshot));
    for (const nlohmann::ordered_json& report :
         {nlohmann::ordered_json(), nlohmann::ordered_json("lost"),
          nlohmann::ordered_json{{"turns", -1}}}) {
        if (report.is_null())
            json.erase("report");
        else
            json["report"] = report;
        const RunSnapshotCodec::Result old = RunSnapshotCodec::Read(json.dump());
        ASSERT_TRUE(old.snapshot) << old.error;
        EXPECT_EQ(old.snapshot->report, std::nullopt) << report.dump();
        EXPECT_EQ(old.snapshot->wave, 7);
    }
}

}  // namespace

namespace {

TEST(RunSnapshotCodec, AReportNestedDeepInAHostileFileNeitherCrashesNorCostsTheRun) {
    std::string text = Tezmo::RunSnapshotCodec::Write(SampleSnapshot());
    ASSERT_EQ(text.back(), '}');
    text.pop_back();
    // Within the file's bound: a run.json of a megabyte may be nested this deep.
    constexpr size_t kDepth = 400000;
    text += ",\"report\":" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
    ASSERT_LE(text.size(), 1u << 20);
    const RunSnapshotCodec::Result read = RunSnapshotCodec::Read(text);
    ASSERT_TRUE(read.snapshot) << read.error;
    EXPECT_EQ(read.snapshot->report, std::nullopt);
}

}  // namespace
