#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "third/TimeEvent/TimeTaskDelegate.h"
#include "ui/BaseUI.h"

namespace Tezmo {

class UpgradeMenu;
class UpgradeWidget;

// The upgrade screen: the chain of permanent upgrades climbed upwards (id 1 at the bottom),
// the purchase panel on the selected row, gold for a rewarded video, and the ways home and to
// the settings. Opening it scrolls to the next upgrade to buy and selects it.
class UpgradeUI : public BaseUI {
public:
    // Seconds after opening before the next upgrade is brought into view and selected.
    static constexpr float PivotDelay = 0.1f;
    // Seconds of the animated scroll to a row.
    static constexpr float NevigateSeconds = 0.8f;
    // The child of each row whose image is switched off while the list glides.
    static constexpr const char* RowImageName = "bg";

    UIType GetUIType() const override { return UIType::UpgradeUI; }
    ShowType GetShowType() const override { return ShowType::HideOther; }
    void Init() override;
    // data = [int coin].
    void UpdateView(const MessageData& data) override;
    void Show(const MessageData& data) override;
    void Release() override;

    void OnSelected(UpgradeWidget* widget);
    void on_cancle_selected();
    void on_upgrade_victory();
    void update_upgrade_info(int id);
    void set_upgradeId_pivot(int id, bool animate);
    void Nevigate(engine::RectTransform& item, bool animate);
    // The world position of the centre of a rectangle.
    static engine::Vector3 ConvertLocalPosToWorldPos(const engine::RectTransform& target);
    void SetImage(bool flag);
    // One axis of the scroll position that moves the content by `offset` canvas units, for a
    // scroll range (content minus viewport) of `range`; an axis without range keeps `current`.
    static float NormalizedScroll(float current, float offset, float range);

    engine::Ref<engine::Button> _cityButton;
    engine::Ref<engine::Button> _settingButton;
    engine::Ref<engine::Button> _cancleButton;
    engine::Ref<engine::Button> _adButton;
    engine::Ref<engine::Text> _goldLabel;
    engine::Ref<engine::Text> _logLabel;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<UpgradeWidget> _widget;
    std::vector<engine::Ref<UpgradeWidget>> _widgets;
    engine::Ref<UpgradeWidget> _lastWidget;
    engine::Ref<UpgradeMenu> _menu;
    int32_t _coin = 0;
    int32_t _upgradeId = 0;

private:
    UpgradeWidget* create_upgrade_widget();
    void load_upgrade_info();
    engine::GameObject* find_row(int id) const;
    engine::Vector2 scroll_target(engine::RectTransform& item) const;
    void on_ad();
    void on_city_ui();
    void setting();

    uint64_t _cancleListener = 0;
    uint64_t _cityListener = 0;
    uint64_t _settingListener = 0;
    uint64_t _adListener = 0;
    engine::TweenHandle _scroll;
    TimeTaskDelegate _pivotTask;
};

}  // namespace Tezmo
