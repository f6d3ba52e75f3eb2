/*
 * Keeps the platform options and the event user id in memory behind one mutex. The stored options
 * double as the initialised flag, so Init has to come before SetUserID.
 */
#include "sdk/taptap/TapTapSdk.h"

#include "engine/platform/Log.h"
#include "sdk/sim/SecretMask.h"

namespace sdk::taptap {

void TapTapSdk::Init(const TapTapSdkOptions& options) {
    std::lock_guard lock(_mutex);
    // The first options win; a later Init with different ones changes nothing.
    if (_options) {
        engine::Log::Info("[TapTap sim] Init again: already initialised");
        return;
    }
    _options = options;
    engine::Log::Info("[TapTap sim] initialised clientId={} clientToken={} channel={}",
                      sim::SecretMask::Mask(options.clientId),
                      sim::SecretMask::Mask(options.clientToken), options.channel);
}

bool TapTapSdk::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _options.has_value();
}

void TapTapSdk::SetUserID(const std::string& userId) {
    std::lock_guard lock(_mutex);
    if (!_options) {
        engine::Log::Error("[TapTap sim] SetUserID before Init; ignored");
        return;
    }
    _userId = userId;
    // The id is masked because it identifies a player and the log is plain text.
    engine::Log::Info("[TapTap sim] event user id set ({})", sim::SecretMask::Mask(userId));
}

std::optional<std::string> TapTapSdk::UserID() const {
    std::lock_guard lock(_mutex);
    return _userId;
}

// Returns a copy, so the caller can read it without the lock; it is empty before Init.
std::optional<TapTapSdkOptions> TapTapSdk::Options() const {
    std::lock_guard lock(_mutex);
    return _options;
}

}  // namespace sdk::taptap
