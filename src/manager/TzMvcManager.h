#pragma once

#include <memory>
#include <string_view>

#include "engine/mvc/Facade.h"
#include "ui/UIType.h"

namespace Tezmo {

class BaseUI;

// The game's model-view-mediator facade.
class TzMvcManager : public engine::mvc::Facade {
public:
    // Registers the player proxy, which loads the save.
    void Init();
    std::shared_ptr<engine::mvc::Proxy> GetProxy(std::string_view name) const;
    // The mediator registered under the type's name, or a new (unregistered) one for `ui`;
    // null for a type without a mediator.
    std::shared_ptr<engine::mvc::Mediator> GetMediator(UIType type, BaseUI* ui) const;
    void OnRelease() {}
};

}  // namespace Tezmo
