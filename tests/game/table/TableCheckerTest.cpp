#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "TempTablesDirectory.h"
#include "config/TableChecker.h"
#include "kit/TestConstants.h"
#include "third/Table/TableResources.h"

namespace {

using Framework::Scripts::Table::TableResources;
using Framework::Scripts::Table::Data::RunTableCheck;
using TezmoTest::TempTablesDirectory;

using kit::kShippedTables;

TEST(TableChecker, ShippedTablesPass) {
    std::ostringstream out;
    EXPECT_EQ(RunTableCheck(kShippedTables, out), 0);
    const std::string report = out.str();
    for (const char* line : {"HeroData: 1 record\n", "HeroSkillData: 19 records\n",
                             "GLocalization: ", "LevelData: ", "MonsterData: ", "UpgradeData: "}) {
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    }
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 6);
}

TEST(TableChecker, ReportsTheReadersErrorsPerTableAndFails) {
    TempTablesDirectory dir;
    for (const char* name :
         {"HeroData", "HeroSkillData", "GLocalization", "MonsterData", "UpgradeData"}) {
        std::filesystem::copy_file(kShippedTables / (std::string(name) + ".txt"),
                                   dir.Path() / (std::string(name) + ".txt"));
    }
    dir.Write("MonsterData", "caption\nId\tHp\n1001\tstrong\n");
    dir.Write("UpgradeData", "caption\nId\tValue\n");
    // LevelData is missing.
    std::ostringstream out;
    EXPECT_EQ(RunTableCheck(dir.Path(), out), 1);
    const std::string report = out.str();
    EXPECT_NE(report.find("HeroData: 1 record\n"), std::string::npos) << report;
    EXPECT_NE(report.find(
                  "LevelData: [ResourceManager] Text File  | 表格文件行数错误：Tables/LevelData\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("MonsterData: FormatException: 'strong' is not a valid Int32 | "
                          "ParseError: Row=3 Column=2 Name=Hp Want=Int32 Get=strong | "
                          "表格文件行数错误：Tables/MonsterData\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("UpgradeData: 表格文件行数错误，【1】属性名称【2】变量名称【3-...】值："
                          "Tables/UpgradeData | Table paser err: Tables/UpgradeData is null.\n"),
              std::string::npos)
        << report;
}

TEST(TableChecker, LeavesTheReaderPointedWhereItWas) {
    TableResources::SetTablesDirectory({});
    std::ostringstream out;
    RunTableCheck(kShippedTables, out);
    EXPECT_TRUE(TableResources::TablesDirectory().empty());
}

}  // namespace
