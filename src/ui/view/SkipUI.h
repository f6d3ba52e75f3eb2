#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/view/GamePause.h"

namespace Tezmo {

// The offer, at the start of a run, to jump ahead to a later wave for a rewarded video;
// opened by the referee with [bool show buttons, bool pause]. The mediator fills the best
// wave and the target, and skips on the "SkipLevel" reward. A dialog opened with pause stops
// game time and gives back, when it hides (or is released), the time scale it found.
class SkipUI : public BaseUI {
public:
    // The detail text: {0} the best wave, {1} the wave the run would start at.
    static constexpr int DetailTextId = 1034;

    UIType GetUIType() const override { return UIType::SkipUI; }
    ShowType GetShowType() const override { return ShowType::Normal; }
    void Init() override;
    // data = [bool show buttons, bool pause].
    void Show(const MessageData& data) override;
    void Hide() override;
    void Release() override;

    void on_skip_ui();
    void on_close_ui();

    // Shown and not on its way out: the only time its buttons and its reward count.
    bool IsOpen() const;

    engine::Ref<engine::Button> _skipButton;
    engine::Ref<engine::Button> _closeButon;
    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Text> _detailLabel;
    // Set by the mediator: fills _HighLevel and _skipLevel (the argument is not used).
    std::function<void(int32_t)> RecordAct;
    int32_t _skipLevel = 1;
    int32_t _HighLevel = 0;

private:
    void remove_handlers();

    uint64_t _skipListener = 0;
    uint64_t _closeListener = 0;
    GamePause _pause{TimeHold::SkipDialog};
};

}  // namespace Tezmo
