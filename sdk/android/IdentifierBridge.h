#pragma once

#include <optional>
#include <string>

namespace sdk::android {

// Stand-in for the app's Java identifier bridge (register, getOAID, getIMEI, getClientId,
// getGUID). On this desktop no device identifier exists: Register does nothing and every
// getter answers nothing. Callers must store nothing and log nothing for a missing identifier.
class IdentifierBridge {
public:
    // False here: there is no bridge to ask.
    bool IsAvailable() const { return false; }
    void Register() {}
    std::optional<std::string> GetOAID() const { return std::nullopt; }
    std::optional<std::string> GetIMEI() const { return std::nullopt; }
    std::optional<std::string> GetClientId() const { return std::nullopt; }
    std::optional<std::string> GetGUID() const { return std::nullopt; }
};

}  // namespace sdk::android
