/*
 * Translates a placement name into the slot of either ad network, using one set of accounts for
 * the whole process. The set starts out absent: the first lookup loads the default, unless
 * Configure has supplied one, and Reset makes it absent again.
 */
#include "advertise/AdPositionID.h"

#include <optional>

namespace Tezmo {

namespace {

// An empty optional means that nothing is loaded yet, which differs from loaded accounts whose
// fields are all defaults.
std::optional<AdAccounts>& Slot() {
    static std::optional<AdAccounts> accounts;
    return accounts;
}

}  // namespace

int32_t AdPositionID::TapTapGetPositionId(std::string_view space) {
    const AdAccounts& a = Accounts();
    if (space == SPACE_REWARD_SKIPLEVEL) return a.TAPTAP_REWARD_SKIPLEVEL;
    if (space == SPACE_REWARD_ADDGOLD) return a.TAPTAP_REWARD_ADDGOLD;
    if (space == SPACE_REWARD_RELIVEHERO) return a.TAPTAP_REWARD_RELIVEHERO;
    if (space == SPACE_RREWARD_DOUBLEGOLD) return a.TAPTAP_REWARD_DOUBLEGOLD;
    if (space == SPACE_BANNER_SETTING) return a.TAPTAP_BANNER_SETTING;
    if (space == SPACE_BANNER_BATTLERESULT) return a.TAPTAP_BANNER_BATTLERESULT;
    if (space == SPACE_BANNER_SKIPLEVEL) return a.TAPTAP_BANNER_SKIPLEVEL;
    if (space == SPACE_BANNER_RELIVEHERO) return a.TAPTAP_BANNER_RELIVEHERO;
    // An unset slot also holds 0, so callers cannot tell an unknown name from a placement without
    // configuration.
    return 0;
}

std::string AdPositionID::GroMoreGetPositionId(std::string_view space) {
    const AdAccounts& a = Accounts();
    if (space == SPACE_REWARD_SKIPLEVEL) return a.GROMORE_REWARD_SKIPLEVEL;
    if (space == SPACE_REWARD_ADDGOLD) return a.GROMORE_REWARD_ADDGOLD;
    if (space == SPACE_REWARD_RELIVEHERO) return a.GROMORE_REWARD_RELIVEHERO;
    if (space == SPACE_RREWARD_DOUBLEGOLD) return a.GROMORE_REWARD_DOUBLEGOLD;
    if (space == SPACE_BANNER_SETTING) return a.GROMORE_BANNER_SETTING;
    if (space == SPACE_BANNER_BATTLERESULT) return a.GROMORE_BANNER_BATTLERESULT;
    if (space == SPACE_BANNER_SKIPLEVEL) return a.GROMORE_BANNER_SKIPLEVEL;
    if (space == SPACE_BANNER_RELIVEHERO) return a.GROMORE_BANNER_RELIVEHERO;
    return {};
}

// A failed load still fills the slot, with defaults, so the file is not tried again until Reset.
// The reference points into the slot and must not be kept across Reset, which destroys the object.
const AdAccounts& AdPositionID::Accounts() {
    auto& slot = Slot();
    if (!slot) slot = AdAccounts::LoadDefault();
    return *slot;
}

void AdPositionID::Configure(AdAccounts accounts) {
    Slot() = std::move(accounts);
}

void AdPositionID::Reset() {
    Slot().reset();
}

}  // namespace Tezmo
