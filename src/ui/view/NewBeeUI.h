#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/BaseUI.h"

namespace Tezmo {

// The one-time help page over the first battle. Closing it records that the player has seen
// it, which also retires the home screen's pointing hand.
class NewBeeUI : public BaseUI {
public:
    UIType GetUIType() const override { return UIType::NewBeeUI; }
    ShowType GetShowType() const override { return ShowType::Normal; }
    void Init() override;
    void Release() override;

    void on_close_ui();

    engine::Ref<engine::Button> _closeButton;

private:
    uint64_t _closeListener = 0;
};

}  // namespace Tezmo
