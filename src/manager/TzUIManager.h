#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "manager/IGameManager.h"
#include "manager/SaveWatch.h"
#include "third/MessageData.h"
#include "ui/BaseUI.h"
#include "ui/UIType.h"

namespace Tezmo {

// Opens, hides, finds, updates and releases the views, which live under the canvas.
class TzUIManager : public IGameManager {
public:
    // Shows the view of `type` with `data`, making it (and its mediator) on first use.
    void OpenUI(UIType type, const MessageData& data = EmptyMessageData());
    // Hides the view of `type` if it is visible, and sends "Hide" + type name on the bus.
    void HideUI(UIType type);
    void HideAll();
    // The view of that type, shown or not; null when it has not been made.
    BaseUI* GetUI(UIType uIType) const;
    // The shown views, in the order they were opened.
    std::vector<BaseUI*> GetShowUIs() const;
    // Calls `visit(BaseUI*)` for each of them without making the list; `visit` must not open
    // or hide views.
    template <class Visit>
    void ForEachShownUI(Visit&& visit) const {
        for (const auto& view : _showUIs) {
            if (view) visit(view.Get());
        }
    }
    const SaveWatch& saveWatch() const { return _saveWatch; }
    // The view root: the object named "Canvas", cached.
    engine::GameObject* GetCanvas();

    // Starts telling the player when the save cannot be written (see SaveWatch).
    void Init() override;
    void OnUpdate() override;
    // Hides and destroys every view and removes their mediators.
    void OnRelease() override;

    static constexpr const char* CanvasName = "Canvas";

private:
    BaseUI* create_ui(UIType type);
    void register_mediator(UIType type, BaseUI* view);
    void forget(UIType type);
    bool is_shown(const BaseUI* view) const;

    std::map<UIType, engine::Ref<BaseUI>> _allUIs;
    std::vector<engine::Ref<BaseUI>> _showUIs;
    // OnUpdate's copy of _showUIs, kept for its capacity.
    std::vector<engine::Ref<BaseUI>> _updating;
    engine::Ref<engine::GameObject> _canvas;
    SaveWatch _saveWatch;
};

}  // namespace Tezmo
