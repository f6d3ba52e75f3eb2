#pragma once

namespace Tezmo {

// The player's record kept between runs (stored under the preference "save").
struct PlayerModule {
    int languageId = 0;
    int Coin = 0;
    int HistoryWave = 0;
    int UpgradeId = 0;

    bool operator==(const PlayerModule&) const = default;
};

}  // namespace Tezmo
