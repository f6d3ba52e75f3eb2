#include "manager/TzMvcManager.h"

#include "data/PlayerProxy.h"

namespace Tezmo {

void TzMvcManager::Init() {
    RegisterProxy(std::make_shared<PlayerProxy>());
}

std::shared_ptr<engine::mvc::Proxy> TzMvcManager::GetProxy(std::string_view name) const {
    return RetrieveProxy(name);
}

}  // namespace Tezmo
