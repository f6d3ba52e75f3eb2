/*
 * Lets tests read the running game's views, nodes and labels through the shared facade, without
 * keeping state of its own. Lookups by view type and path turn a missing view or node into null,
 * false or a placeholder text, so a test fails on its comparison and not on a null pointer.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/PlayerProxy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "manager/GameFacade.h"
#include "ui/BaseUI.h"

namespace kit {

// What the views of the running game show, read as a test reads them. Fixtures inherit it.
struct ViewQueries {
    static Tezmo::TzUIManager& UI() { return Tezmo::GameFacade::Instance().TzUIManager(); }
    static Tezmo::PlayerProxy& Player() {
        auto proxy = Tezmo::GameFacade::Instance().TzMvcFacade().GetProxy(Tezmo::PlayerProxy::NAME);
        // The reference does not keep the proxy alive, so use it only while the facade holds the
        // proxy.
        return *std::dynamic_pointer_cast<Tezmo::PlayerProxy>(proxy);
    }
    template <class T>
    static T* View(Tezmo::UIType type) {
        return dynamic_cast<T*>(UI().GetUI(type));
    }
    // In the shown list and not on its way out.
    static bool IsShown(Tezmo::UIType type) {
        for (const Tezmo::BaseUI* view : UI().GetShowUIs()) {
            if (view->GetUIType() == type) return !view->IsHiding();
        }
        return false;
    }
    static engine::GameObject* Node(Tezmo::UIType type, std::string_view path) {
        Tezmo::BaseUI* view = UI().GetUI(type);
        return view ? view->gameObject().FindPath(path) : nullptr;
    }
    static bool Visible(Tezmo::UIType type, std::string_view path) {
        engine::GameObject* node = Node(type, path);
        return node && node->activeInHierarchy();
    }
    static std::string Label(Tezmo::UIType type, std::string_view path) {
        engine::GameObject* node = Node(type, path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        // The placeholder names the path, so a failed comparison tells a missing label from an
        // empty one.
        return text ? text->text() : std::string("<no label ") + std::string(path) + ">";
    }
};

}  // namespace kit
