/*
 * Checks how TzTools turns delimited text into lists of ints and of int pairs. Each table row goes
 * through one parameterised test, which compares the result and counts the errors captured in the
 * log. Malformed text must give an empty list and exactly one error, so one bad entry discards the
 * good ones around it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "third/TzTools.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Tezmo::TzTools;

// One row of the int list table. A malformed row expects an empty list, so the flag is what tells
// a rejected text from a quiet empty result.
struct IntListCase {
    const char* content;
    char separator;
    std::vector<int> expected;
    bool malformed;
};

class TzToolsIntList : public ::testing::TestWithParam<IntListCase> {};

TEST_P(TzToolsIntList, SplitsOrLogsAndGivesEmpty) {
    const IntListCase& c = GetParam();
    // The capture has to exist before the call under test, since the error is logged during that
    // call.
    LogCapture log;
    EXPECT_EQ(TzTools::GetIntListByStr(c.content, c.separator), c.expected) << c.content;
    EXPECT_EQ(log.Count(LogLevel::Error), c.malformed ? 1u : 0u) << c.content;
}

// Spaces around a number are accepted, so "-3# 4 " gives -3 and 4. An empty piece is malformed
// wherever it stands: "7#", "#7" and "7##8" each fail. "14#15" split at '|' is one piece that is
// not a number, and 99999999999 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Cases, TzToolsIntList,
    ::testing::Values(IntListCase{"1|0|1|0|1", '|', {1, 0, 1, 0, 1}, false},
                      IntListCase{"1001|1002|1001", '|', {1001, 1002, 1001}, false},
                      IntListCase{"14#15", '#', {14, 15}, false}, IntListCase{"7", '#', {7}, false},
                      IntListCase{"2001", '|', {2001}, false},
                      IntListCase{"-3# 4 ", '#', {-3, 4}, false}, IntListCase{"", '#', {}, true},
                      IntListCase{"7#", '#', {}, true}, IntListCase{"#7", '#', {}, true},
                      IntListCase{"7##8", '#', {}, true}, IntListCase{"1|x|2", '|', {}, true},
                      IntListCase{"1.5|2", '|', {}, true}, IntListCase{"14#15", '|', {}, true},
                      IntListCase{"99999999999", '#', {}, true}));

// The quoted source text in the message lets someone find the bad table cell.
TEST(TzToolsIntList, LogNamesTheText) {
    LogCapture log;
    TzTools::GetIntListByStr("3##4", '#');
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"3##4\""));
}

using Points = std::vector<std::pair<int, int>>;

// One row of the point list table. The separators are fixed here: '#' between points and ','
// between the two numbers of a point.
struct PointListCase {
    const char* content;
    Points expected;
    bool malformed;
};

class TzToolsPointList : public ::testing::TestWithParam<PointListCase> {};

TEST_P(TzToolsPointList, ReadsEntriesInOrder) {
    const PointListCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(TzTools::GetPointListByStr(c.content), c.expected) << c.content;
    EXPECT_EQ(log.Count(LogLevel::Error), c.malformed ? 1u : 0u) << c.content;
}

// Unlike the int list, an empty text is a valid empty point list and logs nothing. Each entry
// needs exactly two numbers, so "1" and "1,2,3" both fail, and the trailing '#' in "1,2#" leaves
// an empty entry that fails too.
INSTANTIATE_TEST_SUITE_P(
    Cases, TzToolsPointList,
    ::testing::Values(PointListCase{"0,0#1,0", {{0, 0}, {1, 0}}, false},
                      PointListCase{"0,1#0,-1", {{0, 1}, {0, -1}}, false},
                      PointListCase{"0,-1#0,-2#0,-3", {{0, -1}, {0, -2}, {0, -3}}, false},
                      PointListCase{"", {}, false}, PointListCase{"1", {}, true},
                      PointListCase{"1,2,3", {}, true}, PointListCase{"1,2#", {}, true},
                      PointListCase{"1,#2,3", {}, true}, PointListCase{"a,b", {}, true}));

}  // namespace
