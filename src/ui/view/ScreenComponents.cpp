#include "ui/view/ScreenComponents.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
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
#include "ui/widget/UpgradeMenu.h"
#include "ui/widget/UpgradeWidget.h"

namespace Tezmo {

namespace {

using engine::TemplateContext;
using nlohmann::json;

template <class T>
T* At(const json& fields, std::string_view field, const TemplateContext& context) {
    return context.ComponentAt<T>(fields, field);
}

// A part of a row named by a path from the row's own node; rows are copied at run time, and
// a copy is its own template root.
template <class T>
T* RowPart(engine::Component& row, const json& fields, std::string_view field) {
    const auto it = fields.find(field);
    if (it == fields.end()) return nullptr;
    if (!it->is_string()) {
        engine::Log::Error("UpgradeWidget: {} must be a node path", field);
        return nullptr;
    }
    engine::GameObject* node = row.gameObject().FindPath(it->get<std::string>());
    if (!node) {
        engine::Log::Error("UpgradeWidget: no node '{}' for {}", it->get<std::string>(), field);
        return nullptr;
    }
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return node;
    } else {
        T* part = node->GetComponent<T>();
        if (!part)
            engine::Log::Error("UpgradeWidget: node '{}' lacks the part {}", node->name(), field);
        return part;
    }
}

void LoadMainUI(MainUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._fightButton = At<engine::Button>(fields, "_fightButton", context);
    view._settingButton = At<engine::Button>(fields, "_settingButton", context);
    view._upgradeButton = At<engine::Button>(fields, "_upgradeButton", context);
    view._finger = context.Node(fields, "_finger");
    view._goldLabel = At<engine::Text>(fields, "_goldLabel", context);
    view._highLabel = At<engine::Text>(fields, "_highLabel", context);
    view._imeiLabel = At<engine::Text>(fields, "_imeiLabel", context);
    view._oaidLabel = At<engine::Text>(fields, "_oaidLabel", context);
    view._useridLabel = At<engine::Text>(fields, "_useridLabel", context);
}

void LoadUpgradeUI(UpgradeUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._cityButton = At<engine::Button>(fields, "_cityButton", context);
    view._settingButton = At<engine::Button>(fields, "_settingButton", context);
    view._cancleButton = At<engine::Button>(fields, "_cancleButton", context);
    view._adButton = At<engine::Button>(fields, "_adButton", context);
    view._goldLabel = At<engine::Text>(fields, "_goldLabel", context);
    view._logLabel = At<engine::Text>(fields, "_logLabel", context);
    view._scrollView = At<engine::ScrollRect>(fields, "_scrollView", context);
    view._widget = At<UpgradeWidget>(fields, "_widget", context);
    view._menu = At<UpgradeMenu>(fields, "_menu", context);
}

void LoadUpgradeWidget(UpgradeWidget& row, const json& fields, const TemplateContext&) {
    row._selectedButton = RowPart<engine::Button>(row, fields, "_selectedButton");
    row._icon = RowPart<engine::Image>(row, fields, "_icon");
    row._selectedTag = RowPart<engine::GameObject>(row, fields, "_selectedTag");
    row._lockNode = RowPart<engine::GameObject>(row, fields, "_lockNode");
    row._lineNode = RowPart<engine::GameObject>(row, fields, "_lineNode");
    row._lineActiveNode = RowPart<engine::GameObject>(row, fields, "_lineActiveNode");
    row._nameLabel = RowPart<engine::Text>(row, fields, "_nameLabel");
    row._valueLabel = RowPart<engine::Text>(row, fields, "_valueLabel");
    if (auto color = engine::UiFields::ReadColor(fields, "_lockedColor")) {
        auto material = std::make_shared<engine::UiMaterial>();
        material->name = "locked";
        material->color = *color;
        row.SetLockedMaterial(std::move(material));
    }
}

void LoadUpgradeMenu(UpgradeMenu& menu, const json& fields, const TemplateContext& context) {
    menu._upgradeButton = At<engine::Button>(fields, "_upgradeButton", context);
    menu._limitButton = context.Node(fields, "_limitButton");
    menu._titleLabel = At<engine::Text>(fields, "_titleLabel", context);
    menu._costLabel = At<engine::Text>(fields, "_costLabel", context);
    menu._limitLabel = At<engine::Text>(fields, "_limitLabel", context);
    menu._upLabel = At<engine::Text>(fields, "_upLabel", context);
    menu._doneNode = context.Node(fields, "_doneNode");
    menu._upGraphic = At<engine::SkeletonAnimation>(fields, "_upGraphic", context);
}

void LoadSettingUI(SettingUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._levelButton = At<engine::Button>(fields, "_levelButton", context);
    view._confinueButton = At<engine::Button>(fields, "_confinueButton", context);
    view._closeButon = At<engine::Button>(fields, "_closeButon", context);
    view._urlButon = At<engine::Button>(fields, "_urlButon", context);
    view._audioToggle = At<engine::Toggle>(fields, "_audioToggle", context);
    view._musicToggle = At<engine::Toggle>(fields, "_musicToggle", context);
    view._shockToogle = At<engine::Toggle>(fields, "_shockToogle", context);
}

void LoadNewBeeUI(NewBeeUI& view, const json& fields, const TemplateContext& context) {
    BaseUI::LoadFields(view, fields);
    view._closeButton = At<engine::Button>(fields, "_closeButton", context);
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
}

}  // namespace Tezmo
