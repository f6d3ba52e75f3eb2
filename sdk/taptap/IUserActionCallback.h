#pragma once

#include <string>

namespace sdk::taptap {

// Answer to TapAdSdk::UploadUserActions, called on the SDK's worker thread.
class IUserActionCallback {
public:
    virtual ~IUserActionCallback() = default;
    virtual void OnSuccess() {}
    virtual void OnError(int code, const std::string& message) {}
};

}  // namespace sdk::taptap
