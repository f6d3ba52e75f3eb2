/*
 * Writes small tables into a temporary directory and reads them back through a table manager and
 * through the text loader it relies on. The manager parses its table once, keeps the records in
 * file order and adds an index by key; a table that cannot be read leaves it empty, with the
 * reason in the log. The loader caches text by path, so a temporary directory has to be set up
 * before the first read in a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempTablesDirectory.h"
#include "engine/platform/Log.h"
#include "third/Table/TableManager.h"
#include "third/Table/TableResources.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Framework::Scripts::Table::ITableItem;
using Framework::Scripts::Table::TableField;
using Framework::Scripts::Table::TableFields;
using Framework::Scripts::Table::TableManager;
using Framework::Scripts::Table::TableResources;
using TezmoTest::TempTablesDirectory;

struct Crate : ITableItem {
    int Id = 0;
    int Gold = 0;

    // The manager indexes records by this value, and 0 counts as no key, so a record with Id 0 can
    // be reached by position but not by GetItem.
    int Key() const override { return Id; }

    // Ties a member name from the table's second line to the struct member that receives the cell.
    // The list is a function-local static, built on the first call and shared by later ones.
    static const TableFields<Crate>& Fields() {
        static const TableFields<Crate> fields{
            TableField<Crate>::Int("Id", &Crate::Id),
            TableField<Crate>::Int("Gold", &Crate::Gold),
        };
        return fields;
    }
};

// The class passes itself as the second template argument, so the base knows the concrete manager
// type. The tests create separate instances, which keeps one test's parsed records out of the
// next.
class CrateManager : public TableManager<Crate, CrateManager> {
public:
    CrateManager() = default;
    // The name has no extension because the loader adds it; the same string appears in the error
    // messages.
    std::string TableName() const override { return "Tables/Crate"; }
};

std::vector<std::string> Errors(const LogCapture& log) {
    std::vector<std::string> errors;
    for (const auto& record : log.Records()) {
        // Other log levels are dropped, so exact comparisons of the list hold whatever else is
        // logged.
        if (record.level == LogLevel::Error) errors.push_back(record.message);
    }
    return errors;
}

TEST(TableManager, IndexesKeysAndKeepsFileOrder) {
    TempTablesDirectory dir;
    // The keys are deliberately unsorted: if records were ordered by key, the first would be 1
    // instead of 3, and position 2 would hold 3 instead of 2.
    dir.Write("Crate", "caption\nId\tGold\n3\t30\n1\t10\n2\t20\n");
    const CrateManager crates;
    EXPECT_EQ(crates.GetAllCount(), 3);
    ASSERT_NE(crates.GetItem(1), nullptr);
    EXPECT_EQ(crates.GetItem(1)->Gold, 10);
    EXPECT_TRUE(crates.ContainsItem(2));
    EXPECT_FALSE(crates.ContainsItem(4));
    EXPECT_EQ(crates.GetItem(4), nullptr);
    ASSERT_NE(crates.GetFirstItem(), nullptr);
    EXPECT_EQ(crates.GetFirstItem()->Id, 3);
    EXPECT_EQ(crates.TableData().size(), 3u);
    EXPECT_EQ(crates.TableData()[2]->Key(), 2);
}

TEST(TableManager, LaterDuplicateKeyWinsTheIndexAndBothStay) {
    TempTablesDirectory dir;
    dir.Write("Crate", "caption\nId\tGold\n5\t1\n5\t2\n");
    const CrateManager crates;
    EXPECT_EQ(crates.GetAllCount(), 2);
    ASSERT_NE(crates.GetItem(5), nullptr);
    // Key 5 leads to the second record, with Gold 2, while the first stays at position 0 with Gold
    // 1. The count can therefore exceed the number of distinct keys.
    EXPECT_EQ(crates.GetItem(5)->Gold, 2);
    EXPECT_EQ(crates.GetAllItem()[0].Gold, 1);
}

TEST(TableManager, KeyZeroIsNotIndexed) {
    TempTablesDirectory dir;
    // The second record has an empty Id cell, which leaves Id at its default 0, so it is treated
    // like the explicit 0 above it.
    dir.Write("Crate", "caption\nId\tGold\n0\t9\n\t8\n1\t7\n");
    const CrateManager crates;
    EXPECT_EQ(crates.GetItem(0), nullptr);
    EXPECT_FALSE(crates.ContainsItem(0));
    EXPECT_EQ(crates.GetAllCount(), 3);
    EXPECT_EQ(crates.GetAllItem()[0].Gold, 9);
}

struct EmptyTableCase {
    const char* label;
    const char* text;  // nullptr: no file at all
    std::vector<std::string> errors;
};

class TableManagerEmpty : public ::testing::TestWithParam<EmptyTableCase> {};

TEST_P(TableManagerEmpty, LogsItsSequenceAndHoldsNoRecords) {
    const EmptyTableCase& c = GetParam();
    TempTablesDirectory dir;
    if (c.text) dir.Write("Crate", c.text);
    // The capture has to be in place before the first query, because that is when the table is
    // read and the errors are logged.
    LogCapture log;
    const CrateManager crates;
    EXPECT_EQ(crates.GetAllCount(), 0) << c.label;
    EXPECT_EQ(crates.GetItem(1), nullptr);
    EXPECT_EQ(crates.GetFirstItem(), nullptr);
    EXPECT_TRUE(crates.GetAllItem().empty());
    // Several queries have run by now, yet one sequence of errors is expected: a failed read is
    // not tried again.
    EXPECT_EQ(Errors(log), c.errors) << c.label;
}

// The last case has a good record before the bad one, and still the manager must end up with none.
// Its bad cell is on the fourth line, second column, hence Row=4 Column=2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableManagerEmpty,
    ::testing::Values(
        EmptyTableCase{"missing file",
                       nullptr,
                       {"[ResourceManager] Text File ", "表格文件行数错误：Tables/Crate"}},
        EmptyTableCase{"caption and member lines only",
                       "caption\nId\tGold\n",
                       {"表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：Tables/Crate",
                        "Table paser err: Tables/Crate is null."}},
        EmptyTableCase{"conversion error",
                       "caption\nId\tGold\n1\t10\n2\tlots\n",
                       {"FormatException: 'lots' is not a valid Int32",
                        "ParseError: Row=4 Column=2 Name=Gold Want=Int32 Get=lots",
                        "表格文件行数错误：Tables/Crate"}}));

TEST(TableManager, ParsesOnceOnFirstUse) {
    TempTablesDirectory dir;
    dir.Write("Crate", "caption\nId\tGold\n1\t10\n");
    const CrateManager crates;
    EXPECT_EQ(crates.GetItem(1)->Gold, 10);
    // The rewrite changes the record and adds another, so a second parse would show up in both the
    // Gold value and the count.
    dir.Write("Crate", "caption\nId\tGold\n1\t99\n2\t5\n");
    EXPECT_EQ(crates.GetItem(1)->Gold, 10);
    EXPECT_EQ(crates.GetAllCount(), 1);
}

TEST(TableResources, AppendsTxtAndCachesTheText) {
    TempTablesDirectory dir;
    dir.Write("Notes", "first");
    EXPECT_EQ(TableResources::LoadText("Tables/Notes"), "first");
    dir.Write("Notes", "second");
    // Asking with the extension still yields "first", so both spellings reach the same cached
    // text.
    EXPECT_EQ(TableResources::LoadText("Tables/Notes.txt"), "first");
}

TEST(TableResources, ThePathEndsAtTheFirstDot) {
    TempTablesDirectory dir;
    dir.Write("Notes", "dotted");
    // "Notes.v2" is cut to "Notes" before the extension is added, so table names that differ only
    // after a dot would share one file.
    EXPECT_EQ(TableResources::LoadText("Tables/Notes.v2"), "dotted");
}

TEST(TableResources, MissingFileLogsAndGivesNothing) {
    TempTablesDirectory dir;
    LogCapture log;
    // The empty optional separates an absent file from one with no text. The message does not name
    // the file; the manager's own error that follows it does.
    EXPECT_EQ(TableResources::LoadText("Tables/Absent"), std::nullopt);
    EXPECT_EQ(Errors(log), std::vector<std::string>{"[ResourceManager] Text File "});
}

TEST(TableResources, ReadsTheShippedTablesByDefault) {
    // An empty path selects the default directory, undoing whatever an earlier test set.
    TableResources::SetTablesDirectory({});
    const auto text = TableResources::LoadText("Tables/HeroData");
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("Prefab"), std::string::npos);
}

}  // namespace
