#pragma once

#include "manager/IGameManager.h"

namespace Tezmo {

class TzVibrateManager : public IGameManager {};

}  // namespace Tezmo
