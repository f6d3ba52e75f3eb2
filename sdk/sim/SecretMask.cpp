/*
 * Shortens secrets for logging: "abcdef" becomes "ab***", "abcd" only "***".
 */
#include "sdk/sim/SecretMask.h"

namespace sdk::sim {

std::string SecretMask::Mask(std::string_view secret) {
    if (secret.empty()) return "(empty)";
    if (secret.size() <= 4) return "***";
    return std::string(secret.substr(0, 2)) + "***";
}

}  // namespace sdk::sim
