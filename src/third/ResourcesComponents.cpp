/*
 * Ties resource and view components to the names that templates use for them, with a loader for
 * each type that takes values from the template.
 */
#include "third/ResourcesComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "third/AutoHide.h"
#include "third/AutoRecover.h"
#include "ui/view/LoadingUI.h"

namespace Tezmo {

void RegisterResourceComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<AutoRecover>("AutoRecover");
    registry.Register<AutoHide>("AutoHide", [](AutoHide& hide, const nlohmann::json& fields,
                                               const engine::TemplateContext&) {
        engine::ReadField(fields, "_duration", hide._duration);
    });
    registry.Register<LoadingUI>("LoadingUI", [](LoadingUI& view, const nlohmann::json& fields,
                                                 const engine::TemplateContext& context) {
        // BaseUI reads the fields shared by views; the two below belong to LoadingUI itself, one
        // resolved to an Image component and the other to the node.
        BaseUI::LoadFields(view, fields);
        view._progress = context.ComponentAt<engine::Image>(fields, "_progress");
        view._perLabel = context.Node(fields, "_perLabel");
    });
}

}  // namespace Tezmo
