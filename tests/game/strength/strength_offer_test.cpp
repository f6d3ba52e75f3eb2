/*
 * Checks which strengths a hero may be offered and how the offer is drawn from them. Eligibility
 * depends on the table row (hero, MaxNum, required and excluded ids) together with the levels the
 * system already holds. The table tests ask for more than could ever qualify and compare the whole
 * set, while the later ones look at the draw itself: no repeats, even odds, and what happens when
 * too few or none qualify.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "StrengthFixture.h"
#include "engine/platform/Log.h"
#include "game/system/StrengthSystem.h"

namespace Tezmo::StrengthTesting {
namespace {

// Strengths used only for their levels: buffs without a limit on levels.
Row Plain(int id) {
    // Without a MaxNum the level never reaches a limit, so such a strength stays on offer however
    // often it is gained.
    return Row{.Id = id, .Type = 2};
}

struct OfferCase {
    std::string name;
    std::vector<Row> rows;
    // Granted once each before the offer.
    std::vector<int> owned;
    int heroId;
    std::vector<int> eligible;
};

class StrengthOfferRules : public StrengthTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(StrengthOfferRules, OffersExactlyTheEligibleStrengths) {
    const OfferCase& c = GetParam();
    std::vector<Row> rows = {NormalAttackRow()};
    rows.insert(rows.end(), c.rows.begin(), c.rows.end());
    UseSkills(rows);
    StrengthSystem system;
    system.Init(nullptr);
    for (const int id : c.owned)
        system.SetStrengthLv(id, 1);

    // Asking for 50 exceeds the number of rows in every case, so the offer holds all that is
    // eligible. Sorting removes the random order before the comparison.
    std::vector<int> offered = system.GetRandomAttrIDs(c.heroId, 50);
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, c.eligible);
}

// Exclusion works one way: strength 6 lists 5, so owning 5 hides 6 while 5 itself stays on offer.
// In both id lists a single match is enough: owning 4 triggers "5#4", and owning 15 opens strength
// 16, which asks for "14#15". A level equal to MaxNum ends the offers, as with two gains of
// strength 9 under a maximum of 2. The normal attack is already there after Init, which is why it
// can serve as a prerequisite from the start.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrengthOfferRules,
    ::testing::Values(
        OfferCase{
            "any_hero_and_own_hero", {Plain(3), Row{.Id = 20, .HeroId = 101}}, {}, 101, {3, 20}},
        OfferCase{"other_hero_never", {Plain(3), Row{.Id = 20, .HeroId = 102}}, {}, 101, {3}},
        OfferCase{"normal_attack_at_its_max", {}, {}, 101, {}},
        OfferCase{"below_max", {Row{.Id = 9, .Type = 4, .MaxNum = 3}}, {9}, 101, {9}},
        OfferCase{"at_max", {Row{.Id = 9, .Type = 4, .MaxNum = 2}}, {9, 9}, 101, {}},
        OfferCase{"no_max_stays", {Plain(3)}, {3, 3, 3}, 101, {3}},
        OfferCase{"excluded_once_owned", {Plain(5), Row{.Id = 6, .ExcludeID = "5"}}, {5}, 101, {5}},
        OfferCase{"exclusion_unowned", {Plain(5), Row{.Id = 6, .ExcludeID = "5"}}, {}, 101, {5, 6}},
        OfferCase{"exclusion_any_of",
                  {Plain(5), Plain(4), Row{.Id = 6, .ExcludeID = "5#4"}},
                  {4},
                  101,
                  {4, 5}},
        OfferCase{"pre_missing",
                  {Row{.Id = 14, .MaxNum = 3}, Row{.Id = 15, .MaxNum = 3},
                   Row{.Id = 16, .Type = 4, .MaxNum = 3, .PreID = "14#15"}},
                  {},
                  101,
                  {14, 15}},
        OfferCase{"pre_one_owned",
                  {Row{.Id = 14, .MaxNum = 3}, Row{.Id = 15, .MaxNum = 3},
                   Row{.Id = 16, .Type = 4, .MaxNum = 3, .PreID = "14#15"}},
                  {15},
                  101,
                  {14, 15, 16}},
        OfferCase{"pre_of_the_start_skill",
                  {Row{.Id = 10, .Type = 4, .MaxNum = 2, .PreID = "7"}},
                  {},
                  101,
                  {10}}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

class StrengthOffer : public StrengthTest {
protected:
    void SetUp() override {
        StrengthTest::SetUp();
        std::vector<Row> rows = {NormalAttackRow()};
        // Strengths 1 to 5 are eligible throughout, and the normal attack is not, being at its
        // maximum since Init.
        for (int id = 1; id <= 5; ++id)
            rows.push_back(Plain(id));
        UseSkills(rows);
        _system.Init(nullptr);
    }
    StrengthSystem _system;
};

TEST_F(StrengthOffer, DrawsDistinctIdsAndReachesEveryEligibleOne) {
    std::set<int> seen;
    // An id is left out of one offer of three from five with a chance of 2/5, so over 200 rounds a
    // missing id points to the draw and not to bad luck.
    for (int round = 0; round < 200; ++round) {
        const std::vector<int> ids = _system.GetRandomAttrIDs(101, 3);
        ASSERT_EQ(ids.size(), 3u);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u);
        for (const int id : ids) {
            EXPECT_GE(id, 1);
            EXPECT_LE(id, 5);
        }
        seen.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(StrengthOffer, EveryPositionIsUniform) {
    // Rank plays no part: each of the five is first in about a fifth of the offers.
    std::vector<int> first(6, 0);
    constexpr int kRounds = 5000;
    for (int round = 0; round < kRounds; ++round)
        ++first[_system.GetRandomAttrIDs(101, 3).front()];
    // Each id is expected first 1000 times with a standard deviation of about 28. The margin of
    // 150 is more than five deviations, so a fair draw practically never fails here.
    for (int id = 1; id <= 5; ++id) {
        EXPECT_GT(first[id], kRounds / 5 - 150) << id;
        EXPECT_LT(first[id], kRounds / 5 + 150) << id;
    }
}

// A negative count is treated like zero and does not turn into a huge unsigned number.
TEST_F(StrengthOffer, NothingAskedNothingOffered) {
    EXPECT_TRUE(_system.GetRandomAttrIDs(101, 0).empty());
    EXPECT_TRUE(_system.GetRandomAttrIDs(101, -2).empty());
}

TEST_F(StrengthOffer, OneDrawIsAnEligibleId) {
    for (int round = 0; round < 50; ++round) {
        const int id = _system.RandomAttrID(101);
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 5);
    }
}

TEST_F(StrengthOffer, FewerEligibleThanAskedOffersThoseAndEnds) {
    // The table is replaced after Init, and the offer follows the new rows: eligibility is worked
    // out when asked, not stored at the start. Strength 30 belongs to another hero, which leaves
    // two for the three places.
    UseSkills({NormalAttackRow(), Plain(3), Plain(4), Row{.Id = 30, .HeroId = 102}});
    engine::LogCapture logs;
    std::vector<int> ids = _system.GetRandomAttrIDs(101, 3);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{3, 4}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "only 2 strengths can be offered"));
}

TEST_F(StrengthOffer, NoneEligibleGivesAnEmptyOfferAndNoDraw) {
    UseSkills({NormalAttackRow(), Row{.Id = 30, .HeroId = 102}});
    EXPECT_TRUE(_system.GetRandomAttrIDs(101, 3).empty());
    // Zero stands for no draw, so callers have to test for it before they use the id.
    EXPECT_EQ(_system.RandomAttrID(101), 0);
}

}  // namespace
}  // namespace Tezmo::StrengthTesting
