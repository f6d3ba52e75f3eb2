#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/view/GamePause.h"

namespace Tezmo {

// The revival offer when the hero falls, opened by the referee with [bool show buttons,
// bool pause]. The revival button asks for the "ReliveHero" video (the mediator revives on
// its reward); the close button gives up ("RELIVE_CANCELED"). A dialog opened with pause
// stops game time and gives back, when it hides (or is released), the time scale it found.
class ReliveUI : public BaseUI {
public:
    UIType GetUIType() const override { return UIType::ReliveUI; }
    ShowType GetShowType() const override { return ShowType::Normal; }
    void Init() override;
    // data = [bool show buttons, bool pause].
    void Show(const MessageData& data) override;
    void Hide() override;
    void Release() override;

    void on_relive_ui();
    void on_close_ui();

    // Shown and not on its way out: the only time its buttons and its reward count.
    bool IsOpen() const;

    engine::Ref<engine::Button> _reliveButton;
    engine::Ref<engine::Button> _closeButon;
    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Text> _detailLabel;
    // Kept for the scene bindings; nothing sets or calls it.
    std::function<void()> ReliveAct;

private:
    void remove_handlers();

    uint64_t _reliveListener = 0;
    uint64_t _closeListener = 0;
    GamePause _pause{TimeHold::ReliveDialog};
};

}  // namespace Tezmo
