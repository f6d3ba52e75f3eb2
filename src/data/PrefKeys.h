#pragma once

#include <string_view>

#include "data/PrefKey.h"

namespace Tezmo {

// Every preference the game keeps, each named once here.
class PrefKeys {
public:
    using IntKey = PrefKey<int>;
    using StringKey = PrefKey<std::string_view>;

    // The player record as JSON; empty means a fresh record.
    static constexpr StringKey Save{"save", ""};
    // The last "save" text that could not be read, kept for a person to look at.
    static constexpr StringKey SaveCorrupt{"save.corrupt", ""};
    // 1 once the tutorial has been closed.
    static constexpr IntKey First{"First", 0};
    static constexpr IntKey MusicEnabled{"music_enabled", 1};
    static constexpr IntKey SoundEnabled{"sound_enabled", 1};
    // Vibration: on above 0.
    static constexpr IntKey Shock{"shock", 1};
    // 1 once the player chose a language; the record's "languageId" holds which.
    static constexpr IntKey LanguageChosen{"language_chosen", 0};
    // How fast battles run, in percent of the normal pace: 100, 150 or 200.
    static constexpr IntKey GameSpeedPercent{"game_speed", 100};
    // Their parity chooses the ad network for the next rewarded video or banner.
    static constexpr IntKey GetRewardVideoCount{"GetRewardVideoCount", 1};
    static constexpr IntKey GetBannerCount{"GetBannerCount", 1};
    // Identifiers made or fetched on the first request and kept ever after; empty = not yet.
    static constexpr StringKey GetUserID{"GetUserID", ""};
    static constexpr StringKey GetOAID{"GetOAID", ""};
    static constexpr StringKey GetIMEI{"GetIMEI", ""};
    static constexpr StringKey GetClientID{"GetClientID", ""};
    static constexpr StringKey GetGUID{"GetGUID", ""};
    // The serial of the last run whose result was banked (run.json of that run is spent).
    static constexpr IntKey LastBankedRun{"last_banked_run", 0};
};

}  // namespace Tezmo
