#include "manager/TzUIManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"
#include "third/ResourcesManager.h"

namespace Tezmo {

void TzUIManager::OpenUI(UIType type, const MessageData& data) {
    BaseUI* view = GetUI(type);
    if (!view) view = create_ui(type);
    if (!view) return;
    // This also hides the view being opened if it was already shown, with its "Hide" message; it
    // is then shown again and listed last.
    if (view->GetShowType() == ShowType::HideOther) HideAll();
    view->gameObject().SetAsLastSibling();
    view->Show(data);
    // Reopening a visible view keeps its place: with A and B shown, opening A again leaves the
    // order A, B.
    if (!is_shown(view)) _showUIs.emplace_back(view);
}

void TzUIManager::HideUI(UIType type) {
    BaseUI* view = GetUI(type);
    if (!view || !view->gameObject().activeSelf()) return;
    view->Hide();
    std::erase_if(_showUIs, [view](const auto& shown) { return shown.Raw() == view; });
    // Sent after the view has left _showUIs, so listeners no longer find it among the shown views.
    EventManager::Instance().SendMessage("Hide" + std::string(UITypeName(type)));
}

void TzUIManager::HideAll() {
    // HideUI erases from _showUIs, so the loop needs a copy of its own.
    const std::vector<engine::Ref<BaseUI>> shown = _showUIs;
    for (const auto& view : shown) {
        if (view) HideUI(view->GetUIType());
    }
}

BaseUI* TzUIManager::GetUI(UIType uIType) const {
    const auto it = _allUIs.find(uIType);
    return it == _allUIs.end() ? nullptr : it->second.Get();
}

std::vector<BaseUI*> TzUIManager::GetShowUIs() const {
    std::vector<BaseUI*> shown;
    ForEachShownUI([&shown](BaseUI* view) { shown.push_back(view); });
    return shown;
}

void TzUIManager::Init() {
    // Not GetCanvas: that would make a stand-in root while the start-up scene is still built.
    _saveWatch.Start([this]() -> engine::GameObject* {
        if (!_canvas) _canvas = engine::World::Instance().Find(CanvasName);
        return _canvas.Get();
    });
}

engine::GameObject* TzUIManager::GetCanvas() {
    if (_canvas) return _canvas.Get();
    _canvas = engine::World::Instance().Find(CanvasName);
    if (_canvas) return _canvas.Get();
    engine::Log::Error(">>>>> canvas is null");
    // Views must still have a root that outlives scene switches.
    engine::GameObject* canvas = engine::GameObject::Create(CanvasName);
    canvas->MarkPersistent();
    _canvas = canvas;
    return canvas;
}

void TzUIManager::OnUpdate() {
    _saveWatch.OnUpdate();
    // A view's update may open or hide views; the ones shown when the update began are
    // updated. Moved out and back, so an update inside an update gets a copy of its own.
    std::vector<engine::Ref<BaseUI>> shown = std::move(_updating);
    shown.assign(_showUIs.begin(), _showUIs.end());
    for (const auto& view : shown) {
        if (view) view->OnUpdate();
    }
    shown.clear();
    _updating = std::move(shown);
}

void TzUIManager::OnRelease() {
    // Copied first: a "Hide" listener may open or hide views while this runs.
    const auto all = _allUIs;
    // All views are hidden before the first is released, so the "Hide" messages go out while the
    // views are still registered.
    for (const auto& [type, view] : all)
        HideUI(type);
    auto& mvc = GameFacade::Instance().TzMvcFacade();
    for (const auto& [type, view] : all) {
        if (view) view->Release();
        mvc.RemoveMediator(UITypeName(type));
    }
    _showUIs.clear();
    _allUIs.clear();
}

// Returns null and registers nothing when the type has no name, the template is missing or it
// carries no view component.
BaseUI* TzUIManager::create_ui(UIType type) {
    // A view destroyed behind the manager's back (its scene or root gone) is made anew.
    forget(type);
    const std::string name(UITypeName(type));
    if (name.empty()) {
        engine::Log::Error("OpenUI: {} is not a view type", static_cast<int>(type));
        return nullptr;
    }
    engine::GameObject* canvas = GetCanvas();
    const auto prefab = ResourcesManager::Instance().LoadPrefab("view/" + name);
    if (!prefab) {
        engine::Log::Error("OpenUI: no view template 'view/{}'", name);
        return nullptr;
    }
    engine::GameObject* node = engine::Templates::Instance().Instantiate(prefab, *prefab, canvas);
    if (!node) return nullptr;
    node->SetName(name);
    auto* view = node->GetComponent<BaseUI>();
    if (!view) {
        engine::Log::Error("OpenUI: template 'view/{}' has no view component", name);
        engine::GameObject::DestroyImmediate(node);
        return nullptr;
    }
    // Init runs before the view is stored, so GetUI for this type still returns null inside it.
    view->Init();
    register_mediator(type, view);
    _allUIs[type] = view;
    return view;
}

void TzUIManager::register_mediator(UIType type, BaseUI* view) {
    auto& mvc = GameFacade::Instance().TzMvcFacade();
    const std::string_view name = UITypeName(type);
    if (mvc.HasMediator(name)) return;
    if (auto mediator = mvc.GetMediator(type, view)) mvc.RegisterMediator(std::move(mediator));
}

void TzUIManager::forget(UIType type) {
    // Drops dead entries of every type, not just this one.
    std::erase_if(_showUIs, [](const auto& shown) { return !shown; });
    if (_allUIs.erase(type) == 0) return;
    GameFacade::Instance().TzMvcFacade().RemoveMediator(UITypeName(type));
}

bool TzUIManager::is_shown(const BaseUI* view) const {
    return std::any_of(_showUIs.begin(), _showUIs.end(),
                       [view](const auto& shown) { return shown.Get() == view; });
}

}  // namespace Tezmo
