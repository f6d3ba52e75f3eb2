#pragma once

#include <string>

#include "manager/IGameManager.h"

namespace Tezmo {

// The TapTap platform core: started once, and told the player's user id after loading.
class TzTapSDKManager : public IGameManager {
public:
    void Init() override;
    // Gives the user id to the core's event service (nothing for an empty id).
    void SetUserID(const std::string& userId);

    static constexpr const char* AdvertiserId = "000-000-0000-00000";
};

}  // namespace Tezmo
