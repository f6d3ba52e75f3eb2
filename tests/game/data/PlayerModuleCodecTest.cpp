#include "data/PlayerModuleCodec.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace Tezmo {
namespace {

// Records here are filled by position, in the order languageId, Coin, HistoryWave, UpgradeId. All
// values are plain integers, so reordering the members of PlayerModule would still compile but
// change what the cases mean.
struct WriteCase {
    PlayerModule record;
    std::string text;
};

class PlayerModuleWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PlayerModuleWriteTest, WritesTheFourMembersInOrderWithoutWhiteSpace) {
    EXPECT_EQ(PlayerModuleCodec::Write(GetParam().record), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Records, PlayerModuleWriteTest,
    ::testing::Values(
        WriteCase{{}, R"({"languageId":0,"Coin":0,"HistoryWave":0,"UpgradeId":0})"},
        WriteCase{{0, 120, 0, 0}, R"({"languageId":0,"Coin":120,"HistoryWave":0,"UpgradeId":0})"},
        WriteCase{{1, 200, 17, 3}, R"({"languageId":1,"Coin":200,"HistoryWave":17,"UpgradeId":3})"},
        WriteCase{
            {0, -5, INT_MAX, INT_MIN},
            R"({"languageId":0,"Coin":-5,"HistoryWave":2147483647,"UpgradeId":-2147483648})"}));

struct ReadCase {
    std::string text;
    PlayerModule record;
};

class PlayerModuleReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PlayerModuleReadTest, ReadsTheRecord) {
    const PlayerModuleCodec::Result result = PlayerModuleCodec::Read(GetParam().text);
    EXPECT_FALSE(result.Failed()) << result.error;
    // Stops the test when there is no record, because the next line dereferences it. The check
    // above only notes its failure, so the error text is printed first.
    ASSERT_TRUE(result.record);
    EXPECT_EQ(*result.record, GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlayerModuleReadTest,
    ::testing::Values(
        ReadCase{R"({"languageId":0,"Coin":120,"HistoryWave":9,"UpgradeId":2})", {0, 120, 9, 2}},
        ReadCase{" {\n \"Coin\" : 5 ,\t\"UpgradeId\":1 }\r\n", {0, 5, 0, 1}},
        ReadCase{R"({"UpgradeId":4,"HistoryWave":3,"Coin":2,"languageId":1})", {1, 2, 3, 4}},
        ReadCase{R"({"languageId":0,"Coin":10,"UpgradeId":0})", {0, 10, 0, 0}},  // no HistoryWave
        ReadCase{"{}", {}}, ReadCase{R"({"Coin":1,"Coin":2})", {0, 2, 0, 0}},
        ReadCase{R"({"\u0043oin":7})", {0, 7, 0, 0}},
        ReadCase{R"({"Coin":-2147483648,"HistoryWave":2147483647,"UpgradeId":-0})",
                 {0, INT_MIN, INT_MAX, 0}}));

class PlayerModuleBlankTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PlayerModuleBlankTest, GivesNothingAndNoError) {
    const PlayerModuleCodec::Result result = PlayerModuleCodec::Read(GetParam());
    EXPECT_FALSE(result.record);
    EXPECT_FALSE(result.Failed());
}

// The last text holds \v and \f, which JSON does not count as white space. Blank text therefore
// has to be recognised by a wider rule than the JSON grammar's, or it would end up as broken JSON.
INSTANTIATE_TEST_SUITE_P(Texts, PlayerModuleBlankTest,
                         ::testing::Values("", " ", "\t\r\n", "  \n\v\f "));

struct ErrorCase {
    std::string text;
    std::string problem;  // part of the error text
};

class PlayerModuleErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(PlayerModuleErrorTest, IsAnErrorNamingTheProblem) {
    const PlayerModuleCodec::Result result = PlayerModuleCodec::Read(GetParam().text);
    EXPECT_FALSE(result.record);
    ASSERT_TRUE(result.Failed());
    EXPECT_NE(result.error.find(GetParam().problem), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlayerModuleErrorTest,
    ::testing::Values(ErrorCase{"{", "broken JSON"}, ErrorCase{"not json", "broken JSON"},
                      ErrorCase{R"({"Coin":1)", "broken JSON"},
                      ErrorCase{R"({"Coin":1}x)", "broken JSON"}, ErrorCase{"{}{}", "broken JSON"},
                      ErrorCase{R"({"Coin":01})", "broken JSON"},
                      ErrorCase{"5", "not a JSON object"}, ErrorCase{"[1]", "not a JSON object"},
                      ErrorCase{"null", "not a JSON object"},
                      ErrorCase{R"("save")", "not a JSON object"},
                      ErrorCase{"99999999999", "not a JSON object"},
                      ErrorCase{R"({"Coin":1e999})", "broken JSON"},
                      ErrorCase{"{\"Coin\":1,\"\xff\":1}", "broken JSON"}));

struct MemberCase {
    std::string text;
    std::string problem;  // part of the error text
    PlayerModule record;  // what is kept
};

class PlayerModuleMemberTest : public ::testing::TestWithParam<MemberCase> {};

TEST_P(PlayerModuleMemberTest, DropsThatMemberAloneAndKeepsTheOthers) {
    const PlayerModuleCodec::Result result = PlayerModuleCodec::Read(GetParam().text);
    ASSERT_TRUE(result.Failed());
    EXPECT_NE(result.error.find(GetParam().problem), std::string::npos) << result.error;
    ASSERT_TRUE(result.record);
    EXPECT_EQ(*result.record, GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlayerModuleMemberTest,
    ::testing::Values(
        MemberCase{R"({"coin":1,"Coin":5})", R"(unknown member "coin")", {0, 5, 0, 0}},
        MemberCase{
            R"({"Coin":1,"Gems":2,"UpgradeId":3})", R"(unknown member "Gems")", {0, 1, 0, 3}},
        MemberCase{
            R"({"":{"a":[1,{"b":2}]},"HistoryWave":4})", R"(unknown member "")", {0, 0, 4, 0}},
        MemberCase{R"({"Coin":1.0,"HistoryWave":9,"UpgradeId":2})",
                   R"(member "Coin" is not an integer)",
                   {0, 0, 9, 2}},
        MemberCase{
            R"({"Coin":1e2,"UpgradeId":2})", R"(member "Coin" is not an integer)", {0, 0, 0, 2}},
        MemberCase{
            R"({"HistoryWave":3,"Coin":"5"})", R"(member "Coin" is not an integer)", {0, 0, 3, 0}},
        MemberCase{R"({"Coin":900,"HistoryWave":true,"UpgradeId":4})",
                   R"(member "HistoryWave" is not an integer)",
                   {0, 900, 0, 4}},
        MemberCase{R"({"Coin":900,"HistoryWave":7,"UpgradeId":null})",
                   R"(member "UpgradeId" is not an integer)",
                   {0, 900, 7, 0}},
        MemberCase{
            R"({"Coin":[1],"HistoryWave":7})", R"(member "Coin" is not an integer)", {0, 0, 7, 0}},
        MemberCase{R"({"Coin":{"v":1},"HistoryWave":7})",
                   R"(member "Coin" is not an integer)",
                   {0, 0, 7, 0}},
        MemberCase{R"({"Coin":2147483648,"HistoryWave":7})",
                   R"(member "Coin" is out of range)",
                   {0, 0, 7, 0}},
        MemberCase{R"({"Coin":-2147483649,"UpgradeId":1})",
                   R"(member "Coin" is out of range)",
                   {0, 0, 0, 1}},
        MemberCase{R"({"Coin":18446744073709551615,"UpgradeId":1})",
                   R"(member "Coin" is out of range)",
                   {0, 0, 0, 1}},
        MemberCase{
            R"({"Coin":1e20,"HistoryWave":2})", R"(member "Coin" is not an integer)", {0, 0, 2, 0}},
        MemberCase{R"({"Coin":5,"Coin":"x","UpgradeId":1})",
                   R"(member "Coin" is not an integer)",
                   {0, 0, 0, 1}},
        MemberCase{R"({"languageId":false,"Coin":12,"HistoryWave":3,"UpgradeId":2})",
                   R"(member "languageId" is not an integer)",
                   {0, 12, 3, 2}}));

// The name alone has 500 characters and the whole message must stay below 100, so a bad save
// cannot flood the log through its member names.
TEST(PlayerModuleCodecTest, ALongUnknownNameIsCutInTheError) {
    const std::string name(500, 'k');
    const auto result = PlayerModuleCodec::Read("{\"" + name + "\":1}");
    ASSERT_TRUE(result.Failed());
    EXPECT_LT(result.error.size(), 100u);
    EXPECT_NE(result.error.find("..."), std::string::npos);
}

TEST(PlayerModuleCodecTest, WhatIsWrittenReadsBackTheSame) {
    // Four different nonzero values, so that two swapped members or one dropped member would show
    // in the comparison.
    const PlayerModule record{3, 4567, 89, 12};
    const auto result = PlayerModuleCodec::Read(PlayerModuleCodec::Write(record));
    ASSERT_TRUE(result.record);
    EXPECT_EQ(*result.record, record);
}

}  // namespace
}  // namespace Tezmo
