#include "advertise/AdGetID.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "data/GamePrefs.h"
#include "engine/platform/Log.h"
#include "engine/replay/ReplaySession.h"
#include "sdk/sim/AdRuntime.h"

namespace Tezmo {

namespace {

using Getter = std::optional<std::string> (sdk::android::IdentifierBridge::*)() const;

// Looked up again on each use, so a replaced runtime is picked up.
sdk::android::IdentifierBridge& Bridge() {
    return sdk::sim::AdRuntime::Instance().Identifiers();
}

// A stored value, even an empty one, is returned without touching the bridge. No value means that
// the bridge is unavailable; nothing is stored then, so a later call tries again. An empty string
// means that the bridge was asked and gave nothing.
std::optional<std::string> ReadOnce(const PrefKeys::StringKey& key, Getter getter) {
    if (GamePrefs::Has(key)) return GamePrefs::Get(key);
    AdGetID::Register();
    if (!Bridge().IsAvailable()) return std::nullopt;
    sdk::android::IdentifierBridge& bridge = Bridge();
    AdGetID::jo = &bridge;
    // Kept as it came, also when empty, so the bridge is not asked again.
    const std::string value = (bridge.*getter)().value_or("");
    GamePrefs::Set(key, value);
    return value;
}

// getrandom may deliver fewer bytes than asked for, so the loop goes on from where it stopped:
// after 10 bytes it asks for 6 more at offset 10. An interrupted call is repeated; another error
// ends the loop with errno left for the caller's log line.
bool FillRandom(std::array<std::byte, 16>& bytes) {
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        filled += static_cast<size_t>(got);
    }
    return true;
}

}  // namespace

void AdGetID::Register() {
    sdk::android::IdentifierBridge& bridge = Bridge();
    if (!bridge.IsAvailable()) return;
    jo = &bridge;
    bridge.Register();
}

std::optional<std::string> AdGetID::GetOAID() {
    return ReadOnce(PrefKeys::GetOAID, &sdk::android::IdentifierBridge::GetOAID);
}

std::optional<std::string> AdGetID::GetIMEI() {
    return ReadOnce(PrefKeys::GetIMEI, &sdk::android::IdentifierBridge::GetIMEI);
}

std::optional<std::string> AdGetID::GetClientID() {
    return ReadOnce(PrefKeys::GetClientID, &sdk::android::IdentifierBridge::GetClientId);
}

std::optional<std::string> AdGetID::GetGUID() {
    return ReadOnce(PrefKeys::GetGUID, &sdk::android::IdentifierBridge::GetGUID);
}

std::string AdGetID::GetUserID() {
    if (GamePrefs::Has(PrefKeys::GetUserID)) return GamePrefs::Get(PrefKeys::GetUserID);
    std::string id = engine::ReplaySession::Instance().Outside("user-id", &AdGetID::MakeRandomId);
    if (id.empty()) return id;
    GamePrefs::Set(PrefKeys::GetUserID, id);
    return id;
}

std::string AdGetID::MakeRandomId() {
    std::array<std::byte, 16> bytes{};
    if (!FillRandom(bytes)) {
        engine::Log::Error("AdGetID: the system gave no random bytes (errno {}); no user id",
                           errno);
        return {};
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    id.reserve(32);
    // The high half of each byte comes first: 0x3f becomes "3f". Sixteen bytes give exactly the 32
    // reserved characters.
    for (const std::byte b : bytes) {
        const auto value = std::to_integer<uint8_t>(b);
        id += kDigits[value >> 4];
        id += kDigits[value & 0x0f];
    }
    return id;
}

}  // namespace Tezmo
