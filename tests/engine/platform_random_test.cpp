#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Random.h"
#include "engine/platform/RandomStream.h"

namespace {

std::vector<int> Draws(engine::RandomStream& stream, int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(stream.Range(0, 1000000));
    return draws;
}

TEST(RandomStream, ARestoredStateDrawsWhatTheSavedStreamDrawsNext) {
    engine::RandomStream stream(42);
    Draws(stream, 37);
    const std::string saved = stream.SaveState();
    const std::vector<int> expected = Draws(stream, 50);

    engine::RandomStream other(7);
    ASSERT_TRUE(other.RestoreState(saved));
    EXPECT_EQ(Draws(other, 50), expected);
}

TEST(RandomStream, TextThatIsNoSavedStateIsRefusedAndLeavesTheStreamAlone) {
    engine::RandomStream reference(3);
    const std::string whole = reference.SaveState();
    const std::vector<std::string> broken = {
        "", "garbage", "1 2 3", whole.substr(0, whole.size() / 2), whole + " 17",
    };
    for (const std::string& text : broken) {
        engine::RandomStream stream(3);
        EXPECT_FALSE(stream.RestoreState(text)) << "'" << text.substr(0, 40) << "'";
        engine::RandomStream fresh(3);
        EXPECT_EQ(Draws(stream, 5), Draws(fresh, 5)) << "'" << text.substr(0, 40) << "'";
    }
}

TEST(Random, LooksNeverMoveTheGameSequence) {
    engine::Random::Seed(11);
    std::vector<int> plain;
    for (int i = 0; i < 20; ++i)
        plain.push_back(engine::Random::Range(0, 1000));

    engine::Random::Seed(11);
    std::vector<int> withLooks;
    for (int i = 0; i < 20; ++i) {
        engine::Random::Looks().Range(0.0f, 1.0f);
        withLooks.push_back(engine::Random::Range(0, 1000));
    }
    EXPECT_EQ(withLooks, plain);
}

TEST(Random, TheGameSourceCarriesOnFromItsSavedState) {
    engine::Random::Seed(5);
    engine::Random::Range(0, 10);
    const std::string saved = engine::Random::SaveState();
    const int next = engine::Random::Range(0, 1000000);

    engine::Random::Seed(99);
    ASSERT_TRUE(engine::Random::RestoreState(saved));
    EXPECT_EQ(engine::Random::Range(0, 1000000), next);
}

}  // namespace
