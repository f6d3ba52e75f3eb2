// Reading a large design table, next to the floor: splitting the same bytes into lines and
// tab-separated cells and nothing else (target: the reader at least half the floor's speed).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "config/MonsterData.h"
#include "third/Table/TableParser.h"

namespace {

using Framework::Scripts::Table::TableParser;
using Framework::Scripts::Table::Data::MonsterData;

constexpr int kRows = 50000;

// A monster table of kRows records with every kind of cell the game's tables hold.
const std::string& LargeTable() {
    static const std::string text = [] {
        std::string t =
            "编号\t类型\t生命\t攻击\t护甲\t暴击率\t暴击伤害\t金币\t经验\t模板\t移动\t占位\t范围\r\n"
            "Id\tType\tHp\tAttack\tArmor\tCritiacalStrikeChange\tCritiacalStrikeDamage\tGold\tXp\t"
            "Prefab\tSpeed\tSize\tAttackRange\r\n";
        for (int i = 0; i < kRows; ++i) {
            t += fmt::format(
                "{}\t{}\t{}\t{}\t{}\t0.{:02}\t1.5\t{}\t{}\tmonster_{}\t{}\t{}\t0,1#0,-1\r\n",
                1000 + i, i % 7 == 0 ? 1 : 0, 30 + i % 500, 5 + i % 40, i % 6, i % 100, 3 + i % 9,
                10 + i % 30, i % 50, 1 + i % 3, i % 7 == 0 ? "1,0#0,1#1,1" : "");
        }
        return t;
    }();
    return text;
}

// The floor: every line and every cell found, nothing converted.
size_t SplitLinesAndTabs(std::string_view text) {
    size_t cells = 0;
    for (const std::string_view line : TableParser::SplitLines(text)) {
        size_t start = 0;
        while (true) {
            const size_t tab = line.find('\t', start);
            benchmark::DoNotOptimize(line.substr(start, tab - start).data());
            ++cells;
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
    }
    return cells;
}

double Seconds(std::chrono::steady_clock::time_point from,
               std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void BM_ParseTable(benchmark::State& state) {
    const std::string& text = LargeTable();
    for (auto _ : state) {
        auto table = TableParser::ParseText<MonsterData>("Tables/MonsterData", text);
        benchmark::DoNotOptimize(table.records.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_SplitLinesAndTabs(benchmark::State& state) {
    const std::string& text = LargeTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitLinesAndTabs(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Both in the same iterations, so the two speeds come from the same conditions.
void BM_ParseAgainstFloor(benchmark::State& state) {
    const std::string& text = LargeTable();
    double parseSeconds = 0;
    double splitSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto table = TableParser::ParseText<MonsterData>("Tables/MonsterData", text);
        benchmark::DoNotOptimize(table.records.data());
        const auto parsed = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SplitLinesAndTabs(text));
        const auto split = std::chrono::steady_clock::now();
        parseSeconds += Seconds(start, parsed);
        splitSeconds += Seconds(parsed, split);
    }
    const double megabytes = static_cast<double>(text.size()) * state.iterations() / 1.0e6;
    state.counters["parse_MBps"] = megabytes / parseSeconds;
    state.counters["floor_MBps"] = megabytes / splitSeconds;
    state.counters["parse_share_of_floor"] = splitSeconds / parseSeconds;
}

BENCHMARK(BM_ParseTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLinesAndTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAgainstFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
