#include "advertise/AdComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "ui/view/WaitUI.h"

namespace Tezmo {

void RegisterAdComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<WaitUI>("WaitUI", [](WaitUI& view, const nlohmann::json& fields,
                                           const engine::TemplateContext& context) {
        BaseUI::LoadFields(view, fields);
        engine::ReadField(fields, "delayTime", view.delayTime);
        view._graphic = context.Node(fields, "_graphic");
        view._notice = context.Node(fields, "_notice");
    });
}

}  // namespace Tezmo
