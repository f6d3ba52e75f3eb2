#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "sdk/taptap/TapTapSdkOptions.h"

namespace sdk::taptap {

// The simulated TapTap platform core: initialisation and the user id of its event service.
// Both calls finish at once, on the caller's thread; nothing is sent anywhere.
class TapTapSdk {
public:
    void Init(const TapTapSdkOptions& options);
    bool IsInitialized() const;
    // Sets the user id of the event service (ignored, with an error line, before Init).
    void SetUserID(const std::string& userId);
    std::optional<std::string> UserID() const;
    std::optional<TapTapSdkOptions> Options() const;

private:
    mutable std::mutex _mutex;
    std::optional<TapTapSdkOptions> _options;
    std::optional<std::string> _userId;
};

}  // namespace sdk::taptap
