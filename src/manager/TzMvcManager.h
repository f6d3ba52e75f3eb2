#pragma once

#include <memory>
#include <string_view>

#include "engine/mvc/Facade.h"

namespace Tezmo {

// The game's model-view-mediator facade.
class TzMvcManager : public engine::mvc::Facade {
public:
    // Registers the player proxy, which loads the save.
    void Init();
    std::shared_ptr<engine::mvc::Proxy> GetProxy(std::string_view name) const;
    void OnRelease() {}
};

}  // namespace Tezmo
