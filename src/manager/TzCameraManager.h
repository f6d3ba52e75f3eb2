#pragma once

#include "manager/IGameManager.h"

namespace Tezmo {

class TzCameraManager : public IGameManager {};

}  // namespace Tezmo
