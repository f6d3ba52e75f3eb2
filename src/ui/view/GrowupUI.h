#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/BaseUI.h"

namespace Tezmo {

class GrowupSystem;
class StrengthWidget;

// The strength choice at a level-up, opened by the hero's GrowupSystem with [vector<int> ids]
// while game time stands still. One card per offered id (cards without an id are put away);
// the tapped card grants one level, the others fade out, and once the last fade has ended the
// growth system hears that the choice is complete.
//
// Template fields ("GrowupUI"): "_mask" (a full-cover blocker shown once a card is chosen),
// "_widgets" (list of node paths of the StrengthWidget cards).
class GrowupUI : public BaseUI {
public:
    UIType GetUIType() const override { return UIType::GrowupUI; }
    ShowType GetShowType() const override { return ShowType::Normal; }
    void Init() override;
    // data = [std::vector<int> strength ids].
    void Show(const MessageData& data) override;
    void Release() override;

    void Seleted(StrengthWidget* widget);
    void Complete();

    int DisappearNum() const { return _disappearNum; }
    GrowupSystem* GetGrowupSystem() const { return _growupSys.Get(); }

    engine::Ref<engine::GameObject> _mask;
    std::vector<engine::Ref<StrengthWidget>> _widgets;
    int32_t _disappearNum = 0;

private:
    void find_growup_system();
    void init_cards();
    void stop_cards();
    // Keeps the choice's timing when no other card is there to fade.
    void wait_alone();

    engine::Ref<GrowupSystem> _growupSys;
};

}  // namespace Tezmo
