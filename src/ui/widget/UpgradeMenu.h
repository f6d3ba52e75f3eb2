#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "config/UpgradeData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "third/MessageData.h"

namespace Tezmo {

class UpgradeUI;
class UpgradeWidget;

// The purchase panel of the upgrade screen. It attaches to the selected row and shows the
// upgrade's name, amount and price, with the buy button, the short-of-gold marker or the
// owned marker. It is filled at each selection, its texts again when the language changes,
// and its buttons follow the balance while it is open (a gold reward can make the upgrade
// affordable).
//
// Template fields ("UpgradeMenu"), node paths from the view's root: "_upgradeButton",
// "_limitButton", "_titleLabel", "_costLabel", "_limitLabel", "_upLabel", "_doneNode",
// "_upGraphic" (a SkeletonAnimation outside the panel, so it outlives the panel's closing).
class UpgradeMenu : public engine::Component {
public:
    using UpgradeData = Framework::Scripts::Table::Data::UpgradeData;
    // Buys the upgrade of that id; true when it was bought.
    using SuccessAct = std::function<bool(int32_t id)>;

    // The purchase effect's animation.
    static constexpr const char* UpgradeAnimation = "animation";

    void Init(UpgradeUI* upgradeUI);
    void SetContent(UpgradeWidget* widget, bool owned);
    void Hide();
    void on_upgrade_attr();
    void Release();
    // The balance as last told; an open panel shows the buy button or the short-of-gold
    // marker for it at once.
    void UpdateCoin(int coin);
    // The answer to "LOCAL_LANGUAGE_SWITCH": the upgrade's name in the language now chosen.
    void on_change_language(const MessageData& data);

    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::GameObject> _limitButton;
    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Text> _costLabel;
    engine::Ref<engine::Text> _limitLabel;
    engine::Ref<engine::Text> _upLabel;
    engine::Ref<engine::GameObject> _doneNode;
    engine::Ref<engine::SkeletonAnimation> _upGraphic;
    engine::Ref<UpgradeWidget> _widget;
    std::optional<UpgradeData> _upgradeData;
    int32_t _coin = 0;
    SuccessAct UpgradeAct;
    engine::Ref<UpgradeUI> _popUI;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void play_effect(const engine::GameObject& row);
    void show_texts(const UpgradeData& data);
    void show_buttons();

    uint64_t _buyListener = 0;
    bool _owned = false;
};

}  // namespace Tezmo
