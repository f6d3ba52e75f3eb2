#include "ui/view/GamePause.h"

#include "manager/GameFacade.h"

namespace Tezmo {

void GamePause::Hold() {
    GameFacade::Instance().GameSpeed().Hold(_reason);
}

void GamePause::Release() {
    GameFacade::Instance().GameSpeed().Release(_reason);
}

}  // namespace Tezmo
