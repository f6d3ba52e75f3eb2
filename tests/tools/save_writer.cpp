// Buys upgrades or banks runs through the player record, over and over, in the preference
// store of the directory given as the first argument, and after every completed purchase or
// banking prints its number on a line of its own. The kill test starts it, kills it at a
// random moment and checks that the stored record never holds half of one.
//
//   save_writer DIRECTORY purchase   each purchase pays 1 coin for the next upgrade id
//   save_writer DIRECTORY bank       each banking adds 1 gold and reaches one wave further

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "data/GamePrefs.h"
#include "data/PlayerProxy.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Enough coins for every purchase a writer can make before it ends.
constexpr int kStartCoins = 100000000;
constexpr const char* kPaddingKey = "padding";
// Makes every write long enough that a kill often lands in the middle of one.
constexpr size_t kPaddingSize = 64 * 1024;
constexpr auto kLifetime = std::chrono::seconds(20);

bool Acknowledge(int number) {
    const std::string line = std::to_string(number) + "\n";
    return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 3 ? argv[2] : "";
    if (mode != "purchase" && mode != "bank") {
        std::fprintf(stderr, "usage: save_writer DIRECTORY purchase|bank\n");
        return 2;
    }
    engine::PlayerPrefs::Open(argv[1]);
    engine::PrefsStore& store = engine::PlayerPrefs::Store();
    if (store.GetString(kPaddingKey).size() != kPaddingSize &&
        !store.SetString(kPaddingKey, std::string(kPaddingSize, 'p'))) {
        return 3;
    }
    Tezmo::PlayerProxy proxy;
    if (mode == "purchase" && !Tezmo::GamePrefs::Has(Tezmo::PrefKeys::Save)) {
        proxy.Coin(kStartCoins);
        if (!store.Saved()) return 3;
    }
    const auto end = std::chrono::steady_clock::now() + kLifetime;
    for (int n = 1; std::chrono::steady_clock::now() < end; ++n) {
        if (mode == "purchase") {
            proxy.Purchase(1, proxy.UpgradeId() + 1);
        } else {
            proxy.Bank(1, proxy.HistoryWave() + 1);
        }
        if (!store.Saved()) return 3;
        if (!Acknowledge(n)) return 4;
    }
    return 0;
}
