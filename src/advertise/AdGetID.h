#pragma once

#include <optional>
#include <string>

#include "sdk/android/IdentifierBridge.h"

namespace Tezmo {

// The player's advertising identifiers: read once from the device's identifier bridge, then
// kept in the preference store. Where there is no bridge (the desktop) the device identifiers
// are none: nothing is stored and nothing is logged. Frame thread only.
class AdGetID {
public:
    // Registers the bridge where one exists; nothing elsewhere.
    static void Register();
    static std::optional<std::string> GetOAID();
    static std::optional<std::string> GetIMEI();
    static std::optional<std::string> GetClientID();
    static std::optional<std::string> GetGUID();
    // The installation's anonymous id: 128 bits from the system's secure random source as 32
    // lowercase hexadecimal digits, made on first use and kept under "GetUserID". Empty (and
    // not stored) only when the system cannot give random bytes.
    static std::string GetUserID();

    // 32 lowercase hexadecimal digits of fresh secure random bits; empty on failure.
    static std::string MakeRandomId();

    // The bridge last registered, or none (never on the desktop). Only a record: nothing
    // reads through it, so a replaced simulator runtime cannot be reached through it.
    static inline sdk::android::IdentifierBridge* jo = nullptr;
};

}  // namespace Tezmo
