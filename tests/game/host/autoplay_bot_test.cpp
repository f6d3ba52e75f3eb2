#include <gtest/gtest.h>

#include <fstream>

#include "AutoplayBot.h"
#include "kit/GameKit.h"

namespace host {
namespace {

// A first run with a best wave of 5: the tutorial and the skip offer open together, the skip
// offer on top. The bot answers both and plays its turns.
TEST(AutoplayBot, AnswersTheTutorialAndTheSkipOfferOpenTogether) {
    kit::TempDir data;
    std::ofstream(data.path() / "prefs.json")
        << R"({"First":0,"save":"{\"Coin\":0,\"HistoryWave\":5,\"UpgradeId\":0}"})";
    kit::KitOptions options;
    options.startScene = "main";
    options.dataDirectory = data.path();
    kit::GameKit kit(options);
    AutoplayBot bot(kit.driver());
    bot.SetTurnLimit(3);
    const RunRecord record = bot.Play(0, 3);
    EXPECT_EQ(record.end, "turn_limit") << record.error;
    EXPECT_EQ(record.stuck, "");
    EXPECT_EQ(record.turns, 3);
}

}  // namespace
}  // namespace host
