#pragma once

#include "manager/IGameManager.h"

namespace Tezmo {

class TzSDKManager : public IGameManager {
public:
    void RequestPermission() {}
};

}  // namespace Tezmo
