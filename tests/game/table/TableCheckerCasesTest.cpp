#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GameApp.h"
#include "TempTablesDirectory.h"
#include "config/TableChecker.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "kit/TestConstants.h"

namespace {

using Framework::Scripts::Table::Data::RunTableCheck;
using TezmoTest::TempTablesDirectory;

using kit::kShippedTables;

std::string Shipped(const std::string& table) {
    return *engine::Paths::ReadFile(kShippedTables / (table + ".txt"));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

// The shipped table with the cell at (file row, member name) replaced.
std::string WithCell(const std::string& table, int row, const std::string& column,
                     const std::string& value) {
    std::vector<std::string> lines = Lines(Shipped(table));
    const std::vector<std::string> members = Cells(lines[1]);
    const size_t at = std::find(members.begin(), members.end(), column) - members.begin();
    std::vector<std::string> cells = Cells(lines[row - 1]);
    cells.at(at) = value;
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i)
        line += (i ? "\t" : "") + cells[i];
    lines[row - 1] = line;
    return Join(lines);
}

std::string RandomBytes(size_t count) {
    std::string bytes;
    uint32_t state = 12345;
    for (size_t i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(state >> 16));
    }
    return bytes;
}

struct BrokenTable {
    const char* what;
    const char* table;
    std::function<std::string()> text;
    const char* line;  // a line of the report: table, row and column
    // The game cannot be played on it (it would overflow or never end), so it does not start;
    // anything else it copes with, as it always has (it skips the record or shows less).
    bool blocking = false;
};

class TableCheckerCases : public ::testing::TestWithParam<BrokenTable> {};

// Every table shipped but one, which is broken.
void WriteTables(const TempTablesDirectory& dir, const BrokenTable& broken) {
    for (const char* name : {"HeroData", "HeroSkillData", "GLocalization", "LevelData",
                             "MonsterData", "UpgradeData"}) {
        dir.Write(name, name == std::string(broken.table) ? broken.text() : Shipped(name));
    }
}

TEST_P(TableCheckerCases, FailsWithALineNamingTableRowAndColumn) {
    const BrokenTable& broken = GetParam();
    TempTablesDirectory dir;
    WriteTables(dir, broken);
    std::ostringstream out;
    EXPECT_EQ(RunTableCheck(dir.Path(), out), 1) << broken.what;
    EXPECT_NE(out.str().find(broken.line), std::string::npos) << broken.what << "\n" << out.str();
}

TEST_P(TableCheckerCases, TheGameLogsTheSameLineAndDoesNotStart) {
    const BrokenTable& broken = GetParam();
    TempTablesDirectory dir;
    WriteTables(dir, broken);
    std::ostringstream out;
    RunTableCheck(dir.Path(), out);
    engine::LogCapture log;
    Tezmo::GameAppOptions options;
    options.headless = true;
    options.startScene = "main";
    const auto app = Tezmo::GameApp::Create(options);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, broken.line)) << broken.what;
    EXPECT_EQ(app == nullptr, broken.blocking) << broken.what;
    if (broken.blocking) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the game does not start"));
    }
}

// Cut inside the last wave, after its monster numbers.
std::string LevelsCutShort() {
    const std::string text = Shipped("LevelData");
    return text.substr(0, text.size() - 30);
}

std::string LevelsWithoutWave(int wave) {
    std::vector<std::string> lines = Lines(Shipped("LevelData"));
    lines.erase(lines.begin() + 1 + wave);
    return Join(lines);
}

std::string MonstersWithDuplicate() {
    std::vector<std::string> lines = Lines(Shipped("MonsterData"));
    lines.push_back(lines[2]);
    return Join(lines);
}

std::string Renamed(const std::string& table, const std::string& from, const std::string& to) {
    std::vector<std::string> lines = Lines(Shipped(table));
    std::vector<std::string> members = Cells(lines[1]);
    std::string line;
    for (size_t i = 0; i < members.size(); ++i)
        line += (i ? "\t" : "") + (members[i] == from ? to : members[i]);
    lines[1] = line;
    return Join(lines);
}

INSTANTIATE_TEST_SUITE_P(
    Broken, TableCheckerCases,
    ::testing::Values(
        BrokenTable{"random bytes", "HeroData", [] { return RandomBytes(4096); },
                    "HeroData: row 2, column Id: the key column is missing", true},
        BrokenTable{"no Id column", "MonsterData",
                    [] { return Renamed("MonsterData", "Id", "ID"); },
                    "MonsterData: row 2, column Id: the key column is missing"},
        BrokenTable{"a renamed column", "HeroData",
                    [] { return Renamed("HeroData", "Hp", "Health"); },
                    "HeroData: row 2, column Hp: missing from the member line", true},
        BrokenTable{"a column named twice", "UpgradeData",
                    [] { return Renamed("UpgradeData", "Icon", "Value"); },
                    "UpgradeData: row 2, column Value: named 2 times"},
        BrokenTable{"a duplicate id", "MonsterData", MonstersWithDuplicate,
                    "MonsterData: row 10, column Id: 1001 is already the id of row 3"},
        BrokenTable{"cut short", "LevelData", LevelsCutShort,
                    "LevelData: row 42: the file ends inside this line, without a line end"},
        BrokenTable{"a wave missing", "LevelData", [] { return LevelsWithoutWave(5); },
                    "LevelData: row 7, column Wave: 6 where 5 comes next"},
        BrokenTable{"no monster", "LevelData",
                    [] { return WithCell("LevelData", 3, "MonsterPool", "1001|4242"); },
                    "LevelData: row 3, column MonsterPool: no monster 4242 in MonsterData"},
        BrokenTable{"no boss", "LevelData",
                    [] { return WithCell("LevelData", 42, "BossPool", "2999"); },
                    "LevelData: row 42, column BossPool: no monster 2999 in MonsterData"},
        BrokenTable{"no text", "HeroSkillData",
                    [] { return WithCell("HeroSkillData", 3, "Name", "99999"); },
                    "HeroSkillData: row 3, column Name: no text 99999 in GLocalization"},
        BrokenTable{"no strength", "HeroSkillData",
                    [] { return WithCell("HeroSkillData", 3, "PreID", "7#77"); },
                    "HeroSkillData: row 3, column PreID: no strength 77 in HeroSkillData"},
        BrokenTable{"no template", "MonsterData",
                    [] { return WithCell("MonsterData", 3, "Prefab", "monster_none"); },
                    "MonsterData: row 3, column Prefab: no template Prefabs/role/monster_none"},
        BrokenTable{"no texture", "UpgradeData",
                    [] { return WithCell("UpgradeData", 3, "Icon", "icon/none"); },
                    "UpgradeData: row 3, column Icon: no texture Texture/icon/none"},
        BrokenTable{"no hero 101", "HeroData", [] { return WithCell("HeroData", 3, "Id", "102"); },
                    "HeroData: column Id: no hero 101"},
        BrokenTable{"endless level-ups", "MonsterData",
                    [] { return WithCell("MonsterData", 3, "Xp", "2147483647"); },
                    "MonsterData: row 3, column Xp: 2147483647 is outside 0..1000", true},
        BrokenTable{"more monsters than cells", "LevelData",
                    [] { return WithCell("LevelData", 3, "MonsterNum", "100000"); },
                    "LevelData: row 3, column MonsterNum: 100000 is outside 0..76", true},
        BrokenTable{"hit points that overflow", "HeroData",
                    [] { return WithCell("HeroData", 3, "Hp", "2000000000"); },
                    "HeroData: row 3, column Hp: 2000000000 is outside 1..100000", true},
        BrokenTable{"a wave bonus that overflows", "LevelData",
                    [] { return WithCell("LevelData", 3, "HpBounus", "1000"); },
                    "LevelData: row 3, column HpBounus: 1000 is outside -1..100", true},
        BrokenTable{"a wave without monsters", "LevelData",
                    [] { return WithCell("LevelData", 3, "MonsterNum", "0"); },
                    "LevelData: row 3, column MonsterNum: the wave brings no monster", true},
        BrokenTable{"no colour", "LevelData",
                    [] { return WithCell("LevelData", 3, "ColorShow", "0|0|0|0|0"); },
                    "LevelData: row 3, column ColorShow: no colour is active", true},
        BrokenTable{"no upgrade sequence", "UpgradeData",
                    [] { return WithCell("UpgradeData", 4, "Id", "7"); },
                    "UpgradeData: row 4, column Id: 7 where 2 comes next"},
        BrokenTable{"not UTF-8", "GLocalization",
                    [] { return WithCell("GLocalization", 3, "English", "F\xC3ight"); },
                    "GLocalization: row 3: the line is not UTF-8 text"}),
    [](const ::testing::TestParamInfo<BrokenTable>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

}  // namespace
