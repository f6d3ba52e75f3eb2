#include "ui/view/BattleComponents.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/view/BattleUI.h"
#include "ui/widget/HpWidget.h"

namespace Tezmo {

namespace {

using engine::TemplateContext;
using nlohmann::json;

template <class T>
T* At(const json& fields, std::string_view field, const TemplateContext& context) {
    return context.ComponentAt<T>(fields, field);
}

// A part of a bar named by a path from the bar's own node: bars are copied at run time, and
// a copy is its own template root.
template <class T>
T* BarPart(engine::Component& bar, const json& fields, std::string_view field) {
    const auto it = fields.find(field);
    if (it == fields.end()) return nullptr;
    if (!it->is_string()) {
        engine::Log::Error("HpWidget: {} must be a node path", field);
        return nullptr;
    }
    engine::GameObject* node = bar.gameObject().FindPath(it->get<std::string>());
    T* part = node ? node->GetComponent<T>() : nullptr;
    if (!part) engine::Log::Error("HpWidget: no part {} at '{}'", field, it->get<std::string>());
    return part;
}

void LoadBattleUI(BattleUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._topMask = context.Node(fields, "_topMask");
    view._homeButton = At<engine::Button>(fields, "_homeButton", context);
    view._coinLabel = At<engine::Text>(fields, "_coinLabel", context);
    view._nextWave = At<engine::Text>(fields, "_nextWave", context);
    view._expPer = At<engine::Image>(fields, "_expPer", context);
    view._expLight = At<engine::RectTransform>(fields, "_expLight", context);
    view._expTag = context.Node(fields, "_expTag");
    view._headIcon = At<engine::Image>(fields, "_headIcon", context);
    view._hpPer = At<engine::Slider>(fields, "_hpPer", context);
    view._hpLabel = At<engine::Text>(fields, "_hpLabel", context);
    view._comboContainer = At<engine::RectTransform>(fields, "_comboContainer", context);
    view._comboLabel = At<engine::Text>(fields, "_comboLabel", context);
    view._damageLabel = At<engine::Text>(fields, "_damageLabel", context);
    view._atkValue = At<engine::Text>(fields, "_atkValue", context);
    view._critiValue = At<engine::Text>(fields, "_critiValue", context);
    view._armorValue = At<engine::Text>(fields, "_armorValue", context);
    view._critidValue = At<engine::Text>(fields, "_critidValue", context);
    view._finger = context.Node(fields, "_finger");
    view._acc_monster = At<engine::SkeletonAnimation>(fields, "_acc_monster", context);
    view._hpWidget = At<HpWidget>(fields, "_hpWidget", context);
    view._sighNode = context.Node(fields, "_sighNode");
    view._normalLabel = context.Node(fields, "_normalLabel");
    view._critiLabel = context.Node(fields, "_critiLabel");
}

void LoadHpWidget(HpWidget& bar, const json& fields, const TemplateContext&) {
    bar._hpSlider = BarPart<engine::Slider>(bar, fields, "_hpSlider");
    bar._prepSlider = BarPart<engine::Image>(bar, fields, "_prepSlider");
    // The slider's own "fillRect" is a path from the whole view, which a copy does not have.
    auto* fill = BarPart<engine::RectTransform>(bar, fields, "_hpFill");
    if (bar._hpSlider && fill) bar._hpSlider->SetFillRect(fill);
}

}  // namespace

void RegisterBattleComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<BattleUI>("BattleUI", LoadBattleUI);
    registry.Register<HpWidget>("HpWidget", LoadHpWidget);
}

}  // namespace Tezmo
