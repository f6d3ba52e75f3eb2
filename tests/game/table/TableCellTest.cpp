/*
 * Runs rows of cell text through the converters for int, byte, float, double and string, and
 * checks the error text built from a failed status. The numeric converters return a CellStatus and
 * deliver the number through an out parameter, so the tests look at the two separately. BadFormat
 * means the text is not a number of the wanted kind, and OutOfRange means it is one that the type
 * cannot hold. What counts as the wanted kind differs between types: "3.0" is refused for a byte,
 * while "12.0" reads as an int.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "third/Table/TableCell.h"

namespace {

using Framework::Scripts::Table::CellStatus;
using Framework::Scripts::Table::TableCell;

struct IntCase {
    const char* text;
    CellStatus status;
    // Compared only when status is Ok; the rejected rows fill it with 0.
    int value;
};

class TableCellInt32 : public ::testing::TestWithParam<IntCase> {};

TEST_P(TableCellInt32, ReadsOrRejects) {
    const IntCase& c = GetParam();
    // No row expects -777, so a converter that writes 0 or a half-read number before rejecting the
    // text fails the second check.
    int value = -777;
    EXPECT_EQ(TableCell::ToInt32(c.text, value), c.status) << c.text;
    EXPECT_EQ(value, c.status == CellStatus::Ok ? c.value : -777) << c.text;
}

// A real number very close to a whole one is accepted: "3.0000001" gives 3, while "12.5" is
// BadFormat. The int limits themselves pass and 2147483648, one past the top, is OutOfRange.
// "1e400" exceeds even a double and must still be OutOfRange, not BadFormat. The lowest int is
// written as -2147483647 - 1 because the literal 2147483648 does not fit an int before the minus
// is applied.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCellInt32,
    ::testing::Values(
        IntCase{"12", CellStatus::Ok, 12}, IntCase{"-7", CellStatus::Ok, -7},
        IntCase{"+7", CellStatus::Ok, 7}, IntCase{"  42 ", CellStatus::Ok, 42},
        IntCase{"12.0", CellStatus::Ok, 12}, IntCase{"3.0000001", CellStatus::Ok, 3},
        IntCase{"-5.0", CellStatus::Ok, -5}, IntCase{"1e3", CellStatus::Ok, 1000},
        IntCase{"2147483647", CellStatus::Ok, 2147483647},
        IntCase{"-2147483648", CellStatus::Ok, -2147483647 - 1},
        IntCase{"12.5", CellStatus::BadFormat, 0}, IntCase{"0.5", CellStatus::BadFormat, 0},
        IntCase{"abc", CellStatus::BadFormat, 0}, IntCase{"1 2", CellStatus::BadFormat, 0},
        IntCase{"+-3", CellStatus::BadFormat, 0}, IntCase{"-", CellStatus::BadFormat, 0},
        IntCase{"nan", CellStatus::BadFormat, 0}, IntCase{"inf", CellStatus::BadFormat, 0},
        IntCase{"1e20", CellStatus::OutOfRange, 0}, IntCase{"-1e20", CellStatus::OutOfRange, 0},
        IntCase{"2147483648", CellStatus::OutOfRange, 0},
        IntCase{"99999999999999999999", CellStatus::OutOfRange, 0},
        IntCase{"1e400", CellStatus::OutOfRange, 0}));

struct ByteCase {
    const char* text;
    CellStatus status;
    int value;
};

class TableCellByte : public ::testing::TestWithParam<ByteCase> {};

TEST_P(TableCellByte, ReadsOrRejects) {
    const ByteCase& c = GetParam();
    // A sentinel again: the accepted rows give 0, 255 and 17, so 9 can only mean the output was
    // left alone.
    std::uint8_t value = 9;
    EXPECT_EQ(TableCell::ToByte(c.text, value), c.status) << c.text;
    EXPECT_EQ(value, c.status == CellStatus::Ok ? c.value : 9) << c.text;
}

// Bytes take plain integer text, so "3.0" and "1e20" are BadFormat here, although ToInt32 reads
// "12.0" and calls "1e20" OutOfRange. "-1" is a well-formed integer below 0 and therefore
// OutOfRange.
INSTANTIATE_TEST_SUITE_P(Cases, TableCellByte,
                         ::testing::Values(ByteCase{"0", CellStatus::Ok, 0},
                                           ByteCase{"255", CellStatus::Ok, 255},
                                           ByteCase{" 17 ", CellStatus::Ok, 17},
                                           ByteCase{"256", CellStatus::OutOfRange, 0},
                                           ByteCase{"-1", CellStatus::OutOfRange, 0},
                                           ByteCase{"1e20", CellStatus::BadFormat, 0},
                                           ByteCase{"3.0", CellStatus::BadFormat, 0},
                                           ByteCase{"x", CellStatus::BadFormat, 0}));

struct RealCase {
    const char* text;
    CellStatus status;
    // Held as a double and narrowed in the test, because the float read from "0.05" differs from
    // the double 0.05.
    double value;
};

class TableCellSingle : public ::testing::TestWithParam<RealCase> {};

TEST_P(TableCellSingle, ReadsOrRejects) {
    const RealCase& c = GetParam();
    float value = -1;
    EXPECT_EQ(TableCell::ToSingle(c.text, value), c.status) << c.text;
    // Rejected rows check the status alone; they make no demand on what the output holds
    // afterwards.
    if (c.status == CellStatus::Ok) {
        EXPECT_EQ(value, static_cast<float>(c.value)) << c.text;
    }
}

// "1e-40" lies below the smallest normal float, about 1.18e-38, but is still representable as a
// subnormal and must read. "1e39" is above the largest float, about 3.4e38. A comma is not a
// decimal separator, so "1,5" is BadFormat.
INSTANTIATE_TEST_SUITE_P(Cases, TableCellSingle,
                         ::testing::Values(RealCase{"0.05", CellStatus::Ok, 0.05},
                                           RealCase{"1.5", CellStatus::Ok, 1.5},
                                           RealCase{"-2", CellStatus::Ok, -2},
                                           RealCase{"+.5", CellStatus::Ok, 0.5},
                                           RealCase{"2.5e-3", CellStatus::Ok, 0.0025},
                                           RealCase{" 3.25 ", CellStatus::Ok, 3.25},
                                           RealCase{"1e-40", CellStatus::Ok, 1e-40},
                                           RealCase{"1,5", CellStatus::BadFormat, 0},
                                           RealCase{"", CellStatus::BadFormat, 0},
                                           RealCase{"inf", CellStatus::BadFormat, 0},
                                           RealCase{"1e39", CellStatus::OutOfRange, 0}));

// 1e39 is too large for ToSingle but fits a double. Exact comparison works because the parsed text
// and the C++ literal must round to the same double.
TEST(TableCellDouble, ReadsFullPrecisionAndRejectsOverflow) {
    double value = 0;
    EXPECT_EQ(TableCell::ToDouble("0.1", value), CellStatus::Ok);
    EXPECT_EQ(value, 0.1);
    EXPECT_EQ(TableCell::ToDouble("1e39", value), CellStatus::Ok);
    EXPECT_EQ(value, 1e39);
    EXPECT_EQ(TableCell::ToDouble("1e999", value), CellStatus::OutOfRange);
    EXPECT_EQ(TableCell::ToDouble("one", value), CellStatus::BadFormat);
}

struct QuoteCase {
    const char* text;
    const char* expected;
};

class TableCellString : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(TableCellString, UndoesSpreadsheetQuoting) {
    EXPECT_EQ(TableCell::ToString(GetParam().text), GetParam().expected);
}

// The rows agree with halving doubled quotes first and then dropping an outer pair that has
// something between it. So ""x"" becomes "x" and then x, while "" becomes a single quote and """"
// stops at "". An unpaired opening quote, or quotes inside plain text, stay as they are, and so do
// outer spaces.
INSTANTIATE_TEST_SUITE_P(Cases, TableCellString,
                         ::testing::Values(QuoteCase{R"("a""b")", R"(a"b)"},
                                           QuoteCase{R"("hi""there")", R"(hi"there)"},
                                           QuoteCase{R"("")", R"(")"}, QuoteCase{R"("x")", "x"},
                                           QuoteCase{R"("""")", R"("")"},
                                           QuoteCase{R"(""x"")", "x"},
                                           QuoteCase{R"("ab)", R"("ab)"}, QuoteCase{R"(")", R"(")"},
                                           QuoteCase{" plain text ", " plain text "},
                                           QuoteCase{R"(say "hi")", R"(say "hi")"}));

// The status picks the exception name and the wording, and the cell text and type name are
// inserted as given. The parser tests expect the same sentences in the log, so a change of wording
// has to be made there too.
TEST(TableCellError, NamesTheCellAndTheWantedType) {
    EXPECT_EQ(TableCell::DescribeError(CellStatus::BadFormat, "12.5", "Int32"),
              "FormatException: '12.5' is not a valid Int32");
    EXPECT_EQ(TableCell::DescribeError(CellStatus::OutOfRange, "1e20", "Int32"),
              "OverflowException: '1e20' is out of the range of Int32");
}

}  // namespace
