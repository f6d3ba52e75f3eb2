#include "common/Saturating.h"

#include <gtest/gtest.h>

#include <climits>

namespace Tezmo {
namespace {

struct SumCase {
    int a;
    int b;
    int sum;
    int difference;
};

class SaturatingTest : public ::testing::TestWithParam<SumCase> {};

TEST_P(SaturatingTest, StopsAtTheEndsOfTheIntRange) {
    EXPECT_EQ(Saturating::Add(GetParam().a, GetParam().b), GetParam().sum);
    EXPECT_EQ(Saturating::Sub(GetParam().a, GetParam().b), GetParam().difference);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaturatingTest,
                         ::testing::Values(SumCase{2, 3, 5, -1},
                                           SumCase{INT_MAX, 919, INT_MAX, INT_MAX - 919},
                                           SumCase{INT_MAX, INT_MAX, INT_MAX, 0},
                                           SumCase{INT_MIN, -1, INT_MIN, INT_MIN + 1},
                                           SumCase{INT_MIN, INT_MAX, -1, INT_MIN},
                                           SumCase{0, INT_MIN, INT_MIN, INT_MAX},
                                           SumCase{-5, 5, 0, -10}));

}  // namespace
}  // namespace Tezmo
