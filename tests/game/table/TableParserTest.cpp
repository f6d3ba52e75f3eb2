/*
 * Gives whole table texts to the parser and checks the records, the status and the logged errors.
 * Empty lines are dropped first; of the rest, the first is a caption, the second holds the member
 * names, and the others are records with tab-separated cells. The names are matched to the entries
 * of Fields(), whose kind decides how a cell is converted. A single bad cell fails the whole
 * table, so a result holds either a full set of records or none.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "third/Table/ITableItem.h"
#include "third/Table/TableField.h"
#include "third/Table/TableParser.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Framework::Scripts::Table::ITableItem;
using Framework::Scripts::Table::TableField;
using Framework::Scripts::Table::TableFields;
using Framework::Scripts::Table::TableParser;
using Framework::Scripts::Table::TableParseStatus;

enum class Rarity { Common = 0, Rare = 1, Epic = 2 };

// Has at least one member for each field kind. The initialisers matter: an empty or missing cell
// leaves the member untouched, so the zeros and the empty title expected below come from here.
struct Sample : ITableItem {
    int Id = 0;
    int Hp = 0;
    int Armor = 0;
    float Speed = 0;
    double Weight = 0;
    std::uint8_t Level = 0;
    Rarity Kind = Rarity::Common;
    std::string Title;

    int Key() const override { return Id; }

    static const TableFields<Sample>& Fields() {
        using Field = TableField<Sample>;
        // An enum field brings its own list of names, since C++ cannot look up enumerators by
        // text, and the type name "Rarity" is what errors quote as the wanted type.
        static const TableFields<Sample> fields{
            Field::Int("Id", &Sample::Id),
            Field::Int("Hp", &Sample::Hp),
            Field::Int("Armor", &Sample::Armor),
            Field::Float("Speed", &Sample::Speed),
            Field::Double("Weight", &Sample::Weight),
            Field::Byte("Level", &Sample::Level),
            Field::Enum(
                "Kind", &Sample::Kind, "Rarity",
                {{"Common", Rarity::Common}, {"Rare", Rarity::Rare}, {"Epic", Rarity::Epic}}),
            Field::String("Title", &Sample::Title),
        };
        return fields;
    }
};

// The text is parsed directly and no file is read; the path serves to name the table in error
// messages.
auto Parse(const std::string& text) {
    return TableParser::ParseText<Sample>("Tables/Sample", text);
}

// (Id, Hp, Armor) of every record.
std::vector<std::vector<int>> Numbers(const std::vector<Sample>& records) {
    std::vector<std::vector<int>> rows;
    for (const Sample& r : records)
        rows.push_back({r.Id, r.Hp, r.Armor});
    return rows;
}

struct LineEndCase {
    const char* label;
    const char* text;
};

class TableParserLineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(TableParserLineEnds, GiveTheSameRecordsAsPlainLf) {
    const auto plain = Parse("id\thp\tarmor\nId\tHp\tArmor\n1\t10\t2\n2\t20\t4\n");
    const auto other = Parse(GetParam().text);
    // Checked first because two failed parses would both have no records and would compare as
    // equal.
    ASSERT_TRUE(plain.Ok());
    ASSERT_TRUE(other.Ok()) << GetParam().label;
    EXPECT_EQ(Numbers(other.records), Numbers(plain.records)) << GetParam().label;
}

// CRLF, a lone CR and a lone LF each end a line, even mixed in one text, and the last line needs
// no ending. Blank lines vanish even ahead of the caption, so the caption is the first line that
// is not empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableParserLineEnds,
    ::testing::Values(LineEndCase{"crlf with blank line",
                                  "id\thp\tarmor\r\nId\tHp\tArmor\r\n1\t10\t2\r\n\r\n2\t20\t4\r\n"},
                      LineEndCase{"cr only", "id\thp\tarmor\rId\tHp\tArmor\r1\t10\t2\r2\t20\t4"},
                      LineEndCase{"blank lines everywhere",
                                  "\n\nid\thp\tarmor\n\nId\tHp\tArmor\n\n\n1\t10\t2\n2\t20\t4\n\n"},
                      LineEndCase{"mixed, no final line end",
                                  "id\thp\tarmor\r\nId\tHp\tArmor\n1\t10\t2\r2\t20\t4"}));

TEST(TableParser, DropsEmptyMemberNamesSoLaterNamesShiftLeft) {
    // The empty name is removed from the names line but the cells are not shifted with it, so Hp
    // gets 30 and not the 99 written beneath its own heading.
    const auto table = Parse("caption\nId\t\tHp\n7\t30\t99\n");
    ASSERT_TRUE(table.Ok());
    ASSERT_EQ(table.records.size(), 1u);
    EXPECT_EQ(table.records[0].Id, 7);
    EXPECT_EQ(table.records[0].Hp, 30);  // Hp binds column 1, column 2 is unread
}

TEST(TableParser, EmptyCellsKeepTheirDefaults) {
    // Unlike empty names, empty cells hold their place: 30 is still the third cell and goes to
    // Armor.
    const auto table = Parse("caption\nId\tHp\tArmor\tTitle\n7\t\t30\t\n");
    ASSERT_TRUE(table.Ok());
    const Sample& r = table.records.at(0);
    EXPECT_EQ(r.Id, 7);
    EXPECT_EQ(r.Hp, 0);
    EXPECT_EQ(r.Armor, 30);
    EXPECT_EQ(r.Title, "");
}

TEST(TableParser, ShortLinesLeaveTheMissingFieldsAtDefaults) {
    LogCapture log;
    // The line "2" has a single cell, so Hp and Armor stay 0. Missing trailing cells are not an
    // error, as the empty error log confirms below.
    const auto table = Parse("caption\nId\tHp\tArmor\tTitle\n1\t5\n2\n3\t6\t7\tthree\n");
    ASSERT_TRUE(table.Ok());
    EXPECT_EQ(Numbers(table.records),
              (std::vector<std::vector<int>>{{1, 5, 0}, {2, 0, 0}, {3, 6, 7}}));
    EXPECT_EQ(table.records[2].Title, "three");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(TableParser, UnknownMembersAreIgnoredAndColumnsBindInAnyOrder) {
    LogCapture log;
    // Names match by exact case, so "id" is an unknown column and its 8 is ignored, while Id takes
    // the 5. The text under Comment would fail as a number, but it binds to no field and is not
    // converted.
    const auto table = Parse("caption\nComment\tArmor\tid\tId\nnot a number\t3\t8\t5\n");
    ASSERT_TRUE(table.Ok());
    EXPECT_EQ(Numbers(table.records), (std::vector<std::vector<int>>{{5, 0, 3}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(TableParser, ReadsEveryFieldKind) {
    const auto table = Parse(
        "caption\nId\tSpeed\tWeight\tLevel\tKind\tTitle\n"
        "1\t1.25\t0.1\t255\tEpic\t\"hi\"\"there\"\n"
        "2\t-3\t2e3\t0\t1\t  spaced  \n");
    ASSERT_TRUE(table.Ok());
    const Sample& a = table.records.at(0);
    EXPECT_EQ(a.Speed, 1.25f);
    EXPECT_EQ(a.Weight, 0.1);
    EXPECT_EQ(a.Level, 255);
    EXPECT_EQ(a.Kind, Rarity::Epic);
    // The cell in the file is "hi""there" with its outer quotes, and string fields go through the
    // same unquoting as TableCell::ToString.
    EXPECT_EQ(a.Title, "hi\"there");
    const Sample& b = table.records.at(1);
    EXPECT_EQ(b.Speed, -3.0f);
    EXPECT_EQ(b.Weight, 2000.0);
    // The cell holds the number 1, not a name: an enum cell may also give the underlying value.
    EXPECT_EQ(b.Kind, Rarity::Rare);
    EXPECT_EQ(b.Title, "  spaced  ");  // strings are not trimmed
}

TEST(TableParser, IntegerCellWithinToleranceReads) {
    const auto table = Parse("caption\nId\tHp\n1\t12.0\n");
    ASSERT_TRUE(table.Ok());
    EXPECT_EQ(table.records.at(0).Hp, 12);
}

struct BadCellCase {
    const char* label;
    const char* text;
    // The first error says what is wrong with the text, as worded by TableCell::DescribeError; the
    // second says where the cell is.
    const char* conversionError;
    const char* parseError;
};

class TableParserBadCell : public ::testing::TestWithParam<BadCellCase> {};

TEST_P(TableParserBadCell, LogsThreeErrorsInOrderAndGivesNoTable) {
    const BadCellCase& c = GetParam();
    LogCapture log;
    const auto table = Parse(c.text);
    EXPECT_EQ(table.status, TableParseStatus::Failed) << c.label;
    // Several cases have a valid cell or record ahead of the bad one, and none of it may survive
    // in the result.
    EXPECT_TRUE(table.records.empty());
    std::vector<std::string> errors;
    for (const auto& record : log.Records()) {
        if (record.level == LogLevel::Error) errors.push_back(record.message);
    }
    // Comparing the whole list fixes the order of conversion error, cell position and table name,
    // and also rules out further errors for other cells.
    EXPECT_EQ(errors, (std::vector<std::string>{c.conversionError, c.parseError,
                                                "表格文件行数错误：Tables/Sample"}))
        << c.label;
}

// Row and Column start at 1, and Row counts the caption and the names line but not blank lines. In
// the out-of-range integer case a blank line comes before the record, yet it is Row=3; in the
// fraction case the bad record follows a good one and is Row=4.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableParserBadCell,
    ::testing::Values(BadCellCase{"fraction in an integer", "caption\nId\tHp\n1\t10\n2\t12.5\n",
                                  "FormatException: '12.5' is not a valid Int32",
                                  "ParseError: Row=4 Column=2 Name=Hp Want=Int32 Get=12.5"},
                      BadCellCase{"integer out of range", "caption\nId\tHp\n\n1\t1e20\n",
                                  "OverflowException: '1e20' is out of the range of Int32",
                                  "ParseError: Row=3 Column=2 Name=Hp Want=Int32 Get=1e20"},
                      BadCellCase{"byte out of range", "caption\nId\tLevel\n1\t300\n",
                                  "OverflowException: '300' is out of the range of Byte",
                                  "ParseError: Row=3 Column=2 Name=Level Want=Byte Get=300"},
                      BadCellCase{"text in a float", "caption\nSpeed\nfast\n",
                                  "FormatException: 'fast' is not a valid Single",
                                  "ParseError: Row=3 Column=1 Name=Speed Want=Single Get=fast"},
                      BadCellCase{"text in a double", "caption\nId\tWeight\n1\theavy\n",
                                  "FormatException: 'heavy' is not a valid Double",
                                  "ParseError: Row=3 Column=2 Name=Weight Want=Double Get=heavy"},
                      BadCellCase{"unknown enumerator", "caption\nId\tKind\n1\tLegend\n",
                                  "FormatException: 'Legend' is not a valid Rarity",
                                  "ParseError: Row=3 Column=2 Name=Kind Want=Rarity Get=Legend"}));

TEST(TableParser, EnumeratorNamesAreCaseSensitive) {
    LogCapture log;
    // "epic" is neither a listed name nor a number, so it is rejected instead of being matched to
    // Epic.
    EXPECT_FALSE(Parse("caption\nKind\nepic\n").Ok());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Want=Rarity Get=epic"));
}

struct TooFewCase {
    const char* label;
    const char* text;
};

class TableParserTooFewLines : public ::testing::TestWithParam<TooFewCase> {};

TEST_P(TableParserTooFewLines, LogsTheLineCountErrorAndGivesNoTable) {
    LogCapture log;
    const auto table = Parse(GetParam().text);
    // Too few lines has a status of its own, apart from the Failed of a bad cell, and logs one
    // error instead of three.
    EXPECT_EQ(table.status, TableParseStatus::TooFewLines) << GetParam().label;
    EXPECT_TRUE(table.records.empty());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：Tables/Sample"));
}

// At least three lines with content are needed. The last case ends in a blank line, which is
// dropped before counting and leaves two.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableParserTooFewLines,
    ::testing::Values(TooFewCase{"empty", ""}, TooFewCase{"only line ends", "\r\n\n\r"},
                      TooFewCase{"caption only", "caption\n"},
                      TooFewCase{"caption and members", "caption\r\nId\tHp\r\n\r\n"}));

TEST(TableParser, SplitLinesDropsEmptyLinesOnly) {
    // The CR and LF of a pair do not produce an empty line between them, and " b " keeps its
    // spaces because lines are not trimmed. The result holds string views, so the text they refer
    // to must outlive them.
    EXPECT_EQ(TableParser::SplitLines("a\r\n\r\n b \rc\n\n"),
              (std::vector<std::string_view>{"a", " b ", "c"}));
}

}  // namespace
