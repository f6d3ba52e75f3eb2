#include "ui/view/DialogComponents.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/view/BattleResultUI.h"
#include "ui/view/GrowupUI.h"
#include "ui/view/ReliveUI.h"
#include "ui/view/SkipUI.h"
#include "ui/widget/StrengthWidget.h"

namespace Tezmo {

namespace {

using engine::TemplateContext;
using nlohmann::json;

template <class T>
T* At(const json& fields, std::string_view field, const TemplateContext& context) {
    return context.ComponentAt<T>(fields, field);
}

// The nodes a list field names by their paths from the template root; a wrong entry is
// logged and left out.
std::vector<engine::GameObject*> NodeList(const json& fields, std::string_view field,
                                          const TemplateContext& context) {
    std::vector<engine::GameObject*> nodes;
    const auto it = fields.find(field);
    if (it == fields.end()) return nodes;
    if (!it->is_array()) {
        engine::Log::Error("template '{}': {} must list node paths", context.root().name(), field);
        return nodes;
    }
    for (const json& entry : *it) {
        engine::GameObject* node =
            entry.is_string() ? context.root().FindPath(entry.get<std::string>()) : nullptr;
        if (!node) {
            engine::Log::Error("template '{}': {} names '{}', which is not there",
                               context.root().name(), field, entry.dump());
            continue;
        }
        nodes.push_back(node);
    }
    return nodes;
}

void LoadGrowupUI(GrowupUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._mask = context.Node(fields, "_mask");
    for (engine::GameObject* node : NodeList(fields, "_widgets", context)) {
        StrengthWidget* card = node->GetComponent<StrengthWidget>();
        if (!card) {
            engine::Log::Error("GrowupUI: '{}' carries no StrengthWidget", node->name());
            continue;
        }
        view._widgets.emplace_back(card);
    }
}

void LoadStrengthWidget(StrengthWidget& card, const json& fields, const TemplateContext& context) {
    card._selectBtn = At<engine::Button>(fields, "_selectBtn", context);
    card._selectedNode = context.Node(fields, "_selectedNode");
    card._rankLabel = At<engine::Text>(fields, "_rankLabel", context);
    card._titleLabel = At<engine::Text>(fields, "_titleLabel", context);
    card._descLabel = At<engine::Text>(fields, "_descLabel", context);
    card._icon = At<engine::RawImage>(fields, "_icon", context);
    card._group = At<engine::CanvasGroup>(fields, "_group", context);
    for (engine::GameObject* star : NodeList(fields, "_stars", context)) {
        if (!star->FindChild(StrengthWidget::StarLightName))
            engine::Log::Error("StrengthWidget: star '{}' has no child \"{}\"", star->name(),
                               StrengthWidget::StarLightName);
        card._stars.emplace_back(star);
    }
}

void LoadBattleResultUI(BattleResultUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._animation = At<engine::SkeletonAnimation>(fields, "_animation", context);
    view._waveLabel = At<engine::Text>(fields, "_waveLabel", context);
    view._goldLabel = At<engine::Text>(fields, "_goldLabel", context);
    view._okButton = At<engine::Button>(fields, "_okButton", context);
    view._doubleButton = At<engine::Button>(fields, "_doubleButton", context);
}

void LoadReliveUI(ReliveUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._reliveButton = At<engine::Button>(fields, "_reliveButton", context);
    view._closeButon = At<engine::Button>(fields, "_closeButon", context);
    view._titleLabel = At<engine::Text>(fields, "_titleLabel", context);
    view._detailLabel = At<engine::Text>(fields, "_detailLabel", context);
}

void LoadSkipUI(SkipUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._skipButton = At<engine::Button>(fields, "_skipButton", context);
    view._closeButon = At<engine::Button>(fields, "_closeButon", context);
    view._titleLabel = At<engine::Text>(fields, "_titleLabel", context);
    view._detailLabel = At<engine::Text>(fields, "_detailLabel", context);
}

}  // namespace

void RegisterDialogComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<GrowupUI>("GrowupUI", LoadGrowupUI);
    registry.Register<StrengthWidget>("StrengthWidget", LoadStrengthWidget);
    registry.Register<BattleResultUI>("BattleResultUI", LoadBattleResultUI);
    registry.Register<ReliveUI>("ReliveUI", LoadReliveUI);
    registry.Register<SkipUI>("SkipUI", LoadSkipUI);
}

}  // namespace Tezmo
