#pragma once

#include <cstdint>

namespace sdk::taptap {

// One user action for TapAdSdk::UploadUserActions.
struct UserAction {
    int32_t actionType = 0;
    int64_t actionTime = 0;  // milliseconds since 1970-01-01 00:00 UTC
    int64_t amount = 0;
    bool winStatus = false;
};

}  // namespace sdk::taptap
