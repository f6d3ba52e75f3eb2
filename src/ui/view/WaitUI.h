#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/BaseUI.h"

namespace Tezmo {

// The busy indicator over the screen while a rewarded video loads. It closes itself after
// `delayTime` seconds of real time (also while game time is stopped), so it never stays up
// when no video comes; the ad adapters close it as soon as a video is on screen.
class WaitUI : public BaseUI {
public:
    static constexpr float DefaultDelayTime = 15.0f;

    UIType GetUIType() const override { return UIType::WaitUI; }
    ShowType GetShowType() const override { return ShowType::Normal; }
    void Init() override;
    // Starts the auto-close; showing it again while it is up starts the delay anew.
    void Show(const MessageData& data) override;
    void Hide() override;

    engine::Routine AutoCloseView();
    bool IsAutoClosing() const { return _autoClose.IsRunning(); }

    float delayTime = DefaultDelayTime;
    // The indicator's graphic; its animation belongs to the template.
    engine::Ref<engine::GameObject> _graphic;

private:
    void stop_auto_close();

    engine::RoutineHandle _autoClose;
};

}  // namespace Tezmo
