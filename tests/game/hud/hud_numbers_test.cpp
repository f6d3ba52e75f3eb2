#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/system/DamageSystem.h"
#include "ui/widget/HudNumbers.h"

namespace Tezmo {
namespace {

TEST(HudNumbers, FractionIsFloatAndZeroWithoutAMaximum) {
    EXPECT_FLOAT_EQ(HudNumbers::Fraction(150, 200), 0.75f);
    EXPECT_FLOAT_EQ(HudNumbers::Fraction(1, 3), 1.0f / 3.0f);
    // The fraction itself is not clamped: -10 of 200 stays -0.05, and keeping it inside the bar is
    // left to Clamp01.
    EXPECT_FLOAT_EQ(HudNumbers::Fraction(-10, 200), -0.05f);
    EXPECT_EQ(HudNumbers::Fraction(5, 0), 0.0f);
    EXPECT_EQ(HudNumbers::Fraction(5, -3), 0.0f);
}

TEST(HudNumbers, ClampKeepsFillsInsideTheBar) {
    EXPECT_EQ(HudNumbers::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(HudNumbers::Clamp01(2.6f), 1.0f);
    EXPECT_FLOAT_EQ(HudNumbers::Clamp01(0.4f), 0.4f);
    EXPECT_EQ(HudNumbers::Clamp01(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

struct ParseCase {
    const char* text;
    int expected;
};

TEST(HudNumbers, ACountThatDoesNotParseIsZero) {
    const ParseCase cases[] = {{"0", 0},   {"250", 250}, {" 17 ", 17},      {"+8", 8},
                               {"-4", -4}, {"", 0},      {"abc", 0},        {"12a", 0},
                               {"1.5", 0}, {"x{0}", 0},  {"99999999999", 0}};
    for (const ParseCase& c : cases)
        EXPECT_EQ(HudNumbers::ParseCount(c.text), c.expected) << c.text;
}

struct CeilCase {
    float value;
    int expected;
};

// The labels round as the blows do: a strict ceiling of the single-precision product, so what
// the screen shows is what the damage model uses.
TEST(HudNumbers, RoundingUpIsTheDamageModelsCeiling) {
    const float threeTenths = 0.1f + 0.1f + 0.1f;
    const CeilCase cases[] = {
        {0.05f * 100.0f, 5}, {0.25f * 40.0f, 10},
        {10.2f, 11},         {4.0f, 4},
        {-4.5f, -4},         {-5.0f, -5},
        {0.0001f, 1},        {0.01f, 1},
        {0.3f * 100.0f, 31}, {threeTenths * 100.0f, 31},
    };
    for (const CeilCase& c : cases) {
        EXPECT_EQ(HudNumbers::CeilToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(HudNumbers::CeilToInt(c.value), DamageSystem::Ceil(c.value)) << c.value;
    }
    // The critical label's +31 % is the chance the blows roll against.
    EXPECT_TRUE(DamageSystem::IsCritiHeroForm(0.0f, threeTenths, 31));
    EXPECT_FALSE(DamageSystem::IsCritiHeroForm(0.0f, threeTenths, 32));
    EXPECT_EQ(HudNumbers::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(HudNumbers::CeilToInt(std::numeric_limits<float>::infinity()), 0);
}

// Critical damage multiplies the blow as it stands, so its whole percent drops float noise.
TEST(HudNumbers, AMultiplierPercentIgnoresFloatNoise) {
    const CeilCase cases[] = {{0.05f, 5},   {0.15f, 15}, {1.5f, 150},  {0.3f, 30},
                              {0.155f, 16}, {0.0f, 0},   {-0.045f, -4}};
    for (const CeilCase& c : cases)
        EXPECT_EQ(HudNumbers::MultiplierPercent(c.value), c.expected) << c.value;
    EXPECT_EQ(HudNumbers::MultiplierPercent(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(HudNumbers, GeneralFormatKeepsSevenDigits) {
    EXPECT_EQ(HudNumbers::General(3 * 0.1f * 100.0f), "30");
    EXPECT_EQ(HudNumbers::General(5 * 0.1f * 100.0f), "50");
    EXPECT_EQ(HudNumbers::General(12.5f), "12.5");
    EXPECT_EQ(HudNumbers::General(0.0f), "0");
    // Six significant digits, the usual default for general format, would turn this into
    // 1.23457e+06.
    EXPECT_EQ(HudNumbers::General(1234567.0f), "1234567");
}

}  // namespace
}  // namespace Tezmo
