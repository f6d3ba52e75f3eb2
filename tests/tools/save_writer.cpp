// Buys upgrades or banks runs through the player record, over and over, in the preference
// store of the directory given as the first argument, and after every completed purchase or
// banking prints its number on a line of its own. The kill test starts it, kills it at a
// random moment and checks that the stored record never holds half of one.
//
//   save_writer DIRECTORY purchase   each purchase pays 1 coin for the next upgrade id
//   save_writer DIRECTORY bank       each banking adds 1 gold and reaches one wave further

#include <chrono>
#include <cstdio>
#include <string_view>

#include "KillTarget.h"
#include "data/GamePrefs.h"
#include "data/PlayerProxy.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Enough coins for every purchase a writer can make before it ends.
constexpr int kStartCoins = 100000000;

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 3 ? argv[2] : "";
    if (mode != "purchase" && mode != "bank") {
        std::fprintf(stderr, "usage: save_writer DIRECTORY purchase|bank\n");
        return 2;
    }
    engine::PlayerPrefs::Open(argv[1]);
    engine::PrefsStore& store = engine::PlayerPrefs::Store();
    if (!killtarget::Pad(store)) return 3;
    Tezmo::PlayerProxy proxy;
    if (mode == "purchase" && !Tezmo::GamePrefs::Has(Tezmo::PrefKeys::Save)) {
        proxy.Coin(kStartCoins);
        if (!store.Saved()) return 3;
    }
    const auto end = std::chrono::steady_clock::now() + killtarget::kLifetime;
    for (int n = 1; std::chrono::steady_clock::now() < end; ++n) {
        if (mode == "purchase") {
            proxy.Purchase(1, proxy.UpgradeId() + 1);
        } else {
            proxy.Bank(1, proxy.HistoryWave() + 1);
        }
        if (!store.Saved()) return 3;
        if (!killtarget::Acknowledge(n)) return 4;
    }
    return 0;
}
