#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/BaseUI.h"

namespace Tezmo {

// The busy indicator over the screen while a rewarded video loads. It closes itself after
// `delayTime` seconds of real time (also while game time is stopped), so it never stays up
// when no video comes; the ad adapters close it as soon as a video is on screen. When none
// came, its last `NoticeSeconds` say so in place of the indicator, so the player knows the
// reward did not fail silently.
class WaitUI : public BaseUI {
public:
    static constexpr float DefaultDelayTime = 15.0f;
    static constexpr float NoticeSeconds = 2.0f;
    // "No video right now, try again later".
    static constexpr int NoticeTextId = 1520;

    UIType GetUIType() const override { return UIType::WaitUI; }
    ShowType GetShowType() const override { return ShowType::Normal; }
    void Init() override;
    // Starts the auto-close; showing it again while it is up starts the delay anew.
    void Show(const MessageData& data) override;
    void Hide() override;

    engine::Routine AutoCloseView();
    bool IsAutoClosing() const { return _autoClose.IsRunning(); }
    bool IsNoticeShown() const;

    float delayTime = DefaultDelayTime;
    // The indicator's graphic; its animation belongs to the template.
    engine::Ref<engine::GameObject> _graphic;
    // The node of the notice shown when no video came (hidden until then).
    engine::Ref<engine::GameObject> _notice;

private:
    void stop_auto_close();
    void show_notice(bool shown);

    engine::RoutineHandle _autoClose;
};

}  // namespace Tezmo
