#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "advertise/AdAccounts.h"

namespace Tezmo {

// The placement names the screens ask for, the split of the network counters, and the lookup
// from placement to each network's slot. The account values and slots are configuration
// (AdAccounts), loaded on first use.
class AdPositionID {
public:
    static constexpr const char* SPACE_REWARD_SKIPLEVEL = "SkipLevel";
    static constexpr const char* SPACE_REWARD_ADDGOLD = "AddGold";
    static constexpr const char* SPACE_REWARD_RELIVEHERO = "ReliveHero";
    static constexpr const char* SPACE_RREWARD_DOUBLEGOLD = "DoubleGold";
    static constexpr const char* SPACE_BANNER_SETTING = "Banner_Setting";
    static constexpr const char* SPACE_BANNER_BATTLERESULT = "Banner_BattleResult";
    static constexpr const char* SPACE_BANNER_SKIPLEVEL = "Banner_SkipLevel";
    static constexpr const char* SPACE_BANNER_RELIVEHERO = "Banner_ReliveHero";

    static constexpr int CUT_MODULUS = 2;
    static constexpr int CUT_THRESHOLD = 0;

    // The TapTap space id of the placement; 0 for any other name (whole name, case-sensitive).
    static int32_t TapTapGetPositionId(std::string_view space);
    // The mediation code id of the placement; empty for any other name.
    static std::string GroMoreGetPositionId(std::string_view space);

    // The configured accounts (AdAccounts::LoadDefault on first use). Frame thread.
    static const AdAccounts& Accounts();
    // Replaces the accounts (tests, a host with its own configuration).
    static void Configure(AdAccounts accounts);
    // Forgets the accounts; the next use loads the default file again.
    static void Reset();
};

}  // namespace Tezmo
