#include "ui/view/ScreenComponents.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiMaterial.h"
#include "ui/view/MainUI.h"
#include "ui/view/NewBeeUI.h"
#include "ui/view/SettingUI.h"
#include "ui/view/UpgradeUI.h"
#include "ui/widget/LanguageRow.h"
#include "ui/widget/SpeedRow.h"
#include "ui/widget/UpgradeMenu.h"
#include "ui/widget/UpgradeWidget.h"

namespace Tezmo {

namespace {

using engine::TemplateContext;
using nlohmann::json;

void LoadMainUI(MainUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._fightButton = context.ComponentAt<engine::Button>(fields, "_fightButton");
    view._settingButton = context.ComponentAt<engine::Button>(fields, "_settingButton");
    view._upgradeButton = context.ComponentAt<engine::Button>(fields, "_upgradeButton");
    view._finger = context.Node(fields, "_finger");
    view._goldLabel = context.ComponentAt<engine::Text>(fields, "_goldLabel");
    view._highLabel = context.ComponentAt<engine::Text>(fields, "_highLabel");
    view._imeiLabel = context.ComponentAt<engine::Text>(fields, "_imeiLabel");
    view._oaidLabel = context.ComponentAt<engine::Text>(fields, "_oaidLabel");
    view._useridLabel = context.ComponentAt<engine::Text>(fields, "_useridLabel");
    view._fightCaption = context.ComponentAt<LanguageWidget>(fields, "_fightCaption");
    view._fightShadow = context.ComponentAt<LanguageWidget>(fields, "_fightShadow");
    view._runLabel = context.ComponentAt<engine::Text>(fields, "_runLabel");
    view._abandonButton = context.ComponentAt<engine::Button>(fields, "_abandonButton");
    view._abandonPanel = context.Node(fields, "_abandonPanel");
    view._abandonDetail = context.ComponentAt<engine::Text>(fields, "_abandonDetail");
    view._abandonYesButton = context.ComponentAt<engine::Button>(fields, "_abandonYesButton");
    view._abandonNoButton = context.ComponentAt<engine::Button>(fields, "_abandonNoButton");
}

void LoadUpgradeUI(UpgradeUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._cityButton = context.ComponentAt<engine::Button>(fields, "_cityButton");
    view._settingButton = context.ComponentAt<engine::Button>(fields, "_settingButton");
    // The strings are the template's keys and are matched letter for letter, so "_cancleButton"
    // must be spelled this way in both places.
    view._cancleButton = context.ComponentAt<engine::Button>(fields, "_cancleButton");
    view._adButton = context.ComponentAt<engine::Button>(fields, "_adButton");
    view._goldLabel = context.ComponentAt<engine::Text>(fields, "_goldLabel");
    view._logLabel = context.ComponentAt<engine::Text>(fields, "_logLabel");
    view._scrollView = context.ComponentAt<engine::ScrollRect>(fields, "_scrollView");
    // Only the references to the row and the menu are set here. Their inner nodes are filled by
    // LoadUpgradeWidget and LoadUpgradeMenu, which are registered separately.
    view._widget = context.ComponentAt<UpgradeWidget>(fields, "_widget");
    view._menu = context.ComponentAt<UpgradeMenu>(fields, "_menu");
}

// The context passed in is left unnamed and unused. Resolving from it would look for the paths
// under the root of the surrounding template, so a copied row could end up holding another row's
// labels and nodes.
void LoadUpgradeWidget(UpgradeWidget& row, const json& fields, const TemplateContext&) {
    // Rows are copied at run time, and a copy is its own template root.
    const TemplateContext own(row.gameObject());
    // These paths are therefore relative to the row itself: moving a node inside the row means
    // changing its path, while moving the row as a whole does not.
    row._selectedButton = own.ComponentAt<engine::Button>(fields, "_selectedButton");
    row._icon = own.ComponentAt<engine::Image>(fields, "_icon");
    row._selectedTag = own.Node(fields, "_selectedTag");
    row._lockNode = own.Node(fields, "_lockNode");
    row._lineNode = own.Node(fields, "_lineNode");
    row._lineActiveNode = own.Node(fields, "_lineActiveNode");
    row._nameLabel = own.ComponentAt<engine::Text>(fields, "_nameLabel");
    row._valueLabel = own.ComponentAt<engine::Text>(fields, "_valueLabel");
    // The colour is optional. Without a readable "_lockedColor" no material is made and
    // SetLockedMaterial is not called.
    if (auto color = engine::UiFields::ReadColor(fields, "_lockedColor")) {
        // A new material is made on each load, so rows do not share one, and changing the colour
        // of one row's material leaves the others alone.
        auto material = std::make_shared<engine::UiMaterial>();
        material->name = "locked";
        material->color = *color;
        row.SetLockedMaterial(std::move(material));
    }
}

void LoadUpgradeMenu(UpgradeMenu& menu, const json& fields, const TemplateContext& context) {
    menu._upgradeButton = context.ComponentAt<engine::Button>(fields, "_upgradeButton");
    // Bound as a node despite its name, so the template object needs no Button component;
    // "_doneNode" below is bound the same way.
    menu._limitButton = context.Node(fields, "_limitButton");
    menu._titleLabel = context.ComponentAt<engine::Text>(fields, "_titleLabel");
    menu._costLabel = context.ComponentAt<engine::Text>(fields, "_costLabel");
    menu._limitLabel = context.ComponentAt<engine::Text>(fields, "_limitLabel");
    menu._upLabel = context.ComponentAt<engine::Text>(fields, "_upLabel");
    menu._doneNode = context.Node(fields, "_doneNode");
    // This one needs a SkeletonAnimation on the named node itself, not just the node.
    menu._upGraphic = context.ComponentAt<engine::SkeletonAnimation>(fields, "_upGraphic");
}

void LoadSettingUI(SettingUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._levelButton = context.ComponentAt<engine::Button>(fields, "_levelButton");
    // The unusual spellings here and in the lines below are part of the template format.
    // Correcting a string without changing the template would leave that reference unfilled.
    view._confinueButton = context.ComponentAt<engine::Button>(fields, "_confinueButton");
    view._closeButon = context.ComponentAt<engine::Button>(fields, "_closeButon");
    view._urlButon = context.ComponentAt<engine::Button>(fields, "_urlButon");
    view._audioToggle = context.ComponentAt<engine::Toggle>(fields, "_audioToggle");
    view._musicToggle = context.ComponentAt<engine::Toggle>(fields, "_musicToggle");
    view._shockToogle = context.ComponentAt<engine::Toggle>(fields, "_shockToogle");
}

void LoadSettingStepRow(SettingStepRow& row, const json& fields, const TemplateContext& context) {
    row._button = context.ComponentAt<engine::Button>(fields, "_button");
    row._valueLabel = context.ComponentAt<engine::Text>(fields, "_valueLabel");
}

void LoadNewBeeUI(NewBeeUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    // The one reference the help page needs: NewBeeUI::Init attaches its close handler to this
    // button, and skips that if the reference is empty.
    view._closeButton = context.ComponentAt<engine::Button>(fields, "_closeButton");
}

}  // namespace

void RegisterScreenComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<MainUI>("MainUI", LoadMainUI);
    registry.Register<UpgradeUI>("UpgradeUI", LoadUpgradeUI);
    registry.Register<UpgradeWidget>("UpgradeWidget", LoadUpgradeWidget);
    registry.Register<UpgradeMenu>("UpgradeMenu", LoadUpgradeMenu);
    registry.Register<SettingUI>("SettingUI", LoadSettingUI);
    registry.Register<NewBeeUI>("NewBeeUI", LoadNewBeeUI);
    registry.Register<LanguageRow>(
        "LanguageRow", [](LanguageRow& row, const json& fields, const TemplateContext& context) {
            LoadSettingStepRow(row, fields, context);
        });
    registry.Register<SpeedRow>(
        "SpeedRow", [](SpeedRow& row, const json& fields, const TemplateContext& context) {
            LoadSettingStepRow(row, fields, context);
        });
}

}  // namespace Tezmo
