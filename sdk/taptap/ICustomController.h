#pragma once

#include <optional>
#include <string>

namespace sdk::taptap {

struct TapAdLocation {
    double latitude = 0.0;
    double longitude = 0.0;
    double accuracy = 0.0;
};

// The user profile the SDK may ask for; every field at its default means "nothing known".
struct CustomUser {
    int realAge = 0;
    int avatarSex = 0;
    int realSex = 0;
    int age = 0;
    std::string installedAppList;
};

// The privacy controller: the SDK asks it what it may read. The simulator asks every question
// once, on its worker thread, during Init, and records the answers (see TapAdSdk::Privacy).
class ICustomController {
public:
    virtual ~ICustomController() = default;
    virtual bool CanUseLocation() = 0;
    virtual std::optional<TapAdLocation> GetTapAdLocation() = 0;
    virtual bool CanUsePhoneState() = 0;
    virtual std::optional<std::string> GetDevImei() = 0;
    virtual bool CanUseWifiState() = 0;
    virtual bool CanUseWriteExternal() = 0;
    virtual std::optional<std::string> GetDevOaid() = 0;
    virtual bool Alist() = 0;
    virtual bool CanUseAndroidId() = 0;
    virtual CustomUser ProvideCustomer() = 0;
};

// What the controller answered. Identifiers are kept only as "was one given".
struct PrivacyAnswers {
    bool canUseLocation = false;
    bool hasLocation = false;
    bool canUsePhoneState = false;
    bool hasImei = false;
    bool canUseWifiState = false;
    bool canUseWriteExternal = false;
    bool hasOaid = false;
    bool alist = false;
    bool canUseAndroidId = false;
};

}  // namespace sdk::taptap
