/*
 * Connects two component classes to the template system. RegisterBattleComponents stores a loader
 * for each under its type name, and a loader fills the component's members from the template's
 * JSON fields, resolving each to a node or a component. The battle view resolves against the
 * context it is handed, the health bar against its own object, so a bar keeps working when it is
 * copied out of the view.
 */
#include "ui/view/BattleComponents.h"

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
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

void LoadBattleUI(BattleUI& view, const json& fields, const TemplateContext& context) {
    // The shared fields come first, as BaseUI asks of its loaders; without this call the view
    // would have no clips and would show and hide without animation.
    BaseUI::LoadFields(view, fields);
    // From here on each key is spelled exactly like the member it fills, so renaming a key means
    // changing the templates as well.
    view._topMask = context.Node(fields, "_topMask");
    view._homeButton = context.ComponentAt<engine::Button>(fields, "_homeButton");
    view._coinLabel = context.ComponentAt<engine::Text>(fields, "_coinLabel");
    view._nextWave = context.ComponentAt<engine::Text>(fields, "_nextWave");
    view._expPer = context.ComponentAt<engine::Image>(fields, "_expPer");
    view._expLight = context.ComponentAt<engine::RectTransform>(fields, "_expLight");
    view._expTag = context.Node(fields, "_expTag");
    view._headIcon = context.ComponentAt<engine::Image>(fields, "_headIcon");
    view._hpPer = context.ComponentAt<engine::Slider>(fields, "_hpPer");
    view._hpLabel = context.ComponentAt<engine::Text>(fields, "_hpLabel");
    view._comboContainer = context.ComponentAt<engine::RectTransform>(fields, "_comboContainer");
    view._comboLabel = context.ComponentAt<engine::Text>(fields, "_comboLabel");
    view._damageLabel = context.ComponentAt<engine::Text>(fields, "_damageLabel");
    view._atkValue = context.ComponentAt<engine::Text>(fields, "_atkValue");
    view._critiValue = context.ComponentAt<engine::Text>(fields, "_critiValue");
    view._armorValue = context.ComponentAt<engine::Text>(fields, "_armorValue");
    view._critidValue = context.ComponentAt<engine::Text>(fields, "_critidValue");
    view._finger = context.Node(fields, "_finger");
    view._acc_monster = context.ComponentAt<engine::SkeletonAnimation>(fields, "_acc_monster");
    // Only the reference to the bar is taken here; the bar's own sliders are filled by
    // LoadHpWidget.
    view._hpWidget = context.ComponentAt<HpWidget>(fields, "_hpWidget");
    view._sighNode = context.Node(fields, "_sighNode");
    view._normalLabel = context.Node(fields, "_normalLabel");
    view._critiLabel = context.Node(fields, "_critiLabel");
}

// The context passed in is left unnamed on purpose, because its root is not used for the bar's
// paths.
void LoadHpWidget(HpWidget& bar, const json& fields, const TemplateContext&) {
    // Bars are copied at run time, and a copy is its own template root.
    const TemplateContext own(bar.gameObject());
    // These paths are relative to the bar's object, so they must not start from the view that
    // contains it.
    bar._hpSlider = own.ComponentAt<engine::Slider>(fields, "_hpSlider");
    bar._prepSlider = own.ComponentAt<engine::Image>(fields, "_prepSlider");
    // The slider's own "fillRect" is a path from the whole view, which a copy does not have.
    auto* fill = own.ComponentAt<engine::RectTransform>(fields, "_hpFill");
    // The fill is handed to the slider and not kept in the bar. If either one is missing, the
    // slider keeps the fill it has.
    if (bar._hpSlider && fill) bar._hpSlider->SetFillRect(fill);
}

}  // namespace

void RegisterBattleComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The string is the key the loader is found by, so it has to equal the component name used in
    // the templates.
    registry.Register<BattleUI>("BattleUI", LoadBattleUI);
    registry.Register<HpWidget>("HpWidget", LoadHpWidget);
}

}  // namespace Tezmo
