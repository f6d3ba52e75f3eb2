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

// The nodes a list field names by their paths from the template root; a wrong entry is
// logged and left out.
std::vector<engine::GameObject*> NodeList(const json& fields, std::string_view field,
                                          const TemplateContext& context) {
    std::vector<engine::GameObject*> nodes;
    const auto it = fields.find(field);
    // An absent field gives an empty list without a log entry; only a field of the wrong kind or a
    // bad entry is reported.
    if (it == fields.end()) return nodes;
    if (!it->is_array()) {
        engine::Log::Error("template '{}': {} must list node paths", context.root().name(), field);
        return nodes;
    }
    for (const json& entry : *it) {
        // The string check comes first because get<std::string>() throws on any other JSON type,
        // so an entry such as 5 ends as a null node and not as an exception.
        engine::GameObject* node =
            entry.is_string() ? context.root().FindPath(entry.get<std::string>()) : nullptr;
        if (!node) {
            engine::Log::Error("template '{}': {} names '{}', which is not there",
                               context.root().name(), field, entry.dump());
            // Skipping keeps nulls out of the result, so callers may dereference every node. The
            // result can be shorter than the list: with one bad path among three, two nodes come
            // back and the third moves up to index 1.
            continue;
        }
        nodes.push_back(node);
    }
    return nodes;
}

// Card order matters here: GrowupUI::Show gives the strength id at index i to the card at index i,
// so the order of the paths in "_widgets" is the order in which offers fill the cards.
void LoadGrowupUI(GrowupUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._mask = context.Node(fields, "_mask");
    for (engine::GameObject* node : NodeList(fields, "_widgets", context)) {
        StrengthWidget* card = node->GetComponent<StrengthWidget>();
        if (!card) {
            engine::Log::Error("GrowupUI: '{}' carries no StrengthWidget", node->name());
            continue;
        }
        // Only nodes that carry the widget get here. If the second of three nodes lacks it, the
        // third node's card lands at index 1 and takes the second id.
        view._widgets.emplace_back(card);
    }
}

void LoadStrengthWidget(StrengthWidget& card, const json& fields, const TemplateContext& context) {
    card._selectBtn = context.ComponentAt<engine::Button>(fields, "_selectBtn");
    card._selectedNode = context.Node(fields, "_selectedNode");
    card._rankLabel = context.ComponentAt<engine::Text>(fields, "_rankLabel");
    card._titleLabel = context.ComponentAt<engine::Text>(fields, "_titleLabel");
    card._descLabel = context.ComponentAt<engine::Text>(fields, "_descLabel");
    card._icon = context.ComponentAt<engine::RawImage>(fields, "_icon");
    card._group = context.ComponentAt<engine::CanvasGroup>(fields, "_group");
    for (engine::GameObject* star : NodeList(fields, "_stars", context)) {
        // A star without the light child is logged but still added, unlike a node without a card
        // in LoadGrowupUI, so the later stars keep their positions in _stars.
        if (!star->FindChild(StrengthWidget::StarLightName))
            engine::Log::Error("StrengthWidget: star '{}' has no child \"{}\"", star->name(),
                               StrengthWidget::StarLightName);
        card._stars.emplace_back(star);
    }
}

void LoadBattleResultUI(BattleResultUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._animation = context.ComponentAt<engine::SkeletonAnimation>(fields, "_animation");
    view._waveLabel = context.ComponentAt<engine::Text>(fields, "_waveLabel");
    view._goldLabel = context.ComponentAt<engine::Text>(fields, "_goldLabel");
    view._okButton = context.ComponentAt<engine::Button>(fields, "_okButton");
    view._doubleButton = context.ComponentAt<engine::Button>(fields, "_doubleButton");
    view._endLabel = context.ComponentAt<engine::Text>(fields, "_endLabel");
    view._bestNode = context.Node(fields, "_bestNode");
}

void LoadReliveUI(ReliveUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._reliveButton = context.ComponentAt<engine::Button>(fields, "_reliveButton");
    // The key is looked up exactly as spelled, so the template must use "_closeButon" too;
    // renaming the member alone is harmless, changing the string is not.
    view._closeButon = context.ComponentAt<engine::Button>(fields, "_closeButon");
    view._titleLabel = context.ComponentAt<engine::Text>(fields, "_titleLabel");
    view._detailLabel = context.ComponentAt<engine::Text>(fields, "_detailLabel");
}

void LoadSkipUI(SkipUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._skipButton = context.ComponentAt<engine::Button>(fields, "_skipButton");
    view._closeButon = context.ComponentAt<engine::Button>(fields, "_closeButon");
    view._titleLabel = context.ComponentAt<engine::Text>(fields, "_titleLabel");
    view._detailLabel = context.ComponentAt<engine::Text>(fields, "_detailLabel");
}

}  // namespace

// The template argument fixes the component type and the loader must take that same type, so a new
// dialog component needs both a loader above and a line here.
void RegisterDialogComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<GrowupUI>("GrowupUI", LoadGrowupUI);
    registry.Register<StrengthWidget>("StrengthWidget", LoadStrengthWidget);
    registry.Register<BattleResultUI>("BattleResultUI", LoadBattleResultUI);
    registry.Register<ReliveUI>("ReliveUI", LoadReliveUI);
    registry.Register<SkipUI>("SkipUI", LoadSkipUI);
}

}  // namespace Tezmo
