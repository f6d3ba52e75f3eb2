#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/UpgradeData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "third/MessageData.h"

namespace Tezmo {

class UpgradeUI;

// One row of the upgrade chain. A row is unlocked once the upgrade below it is owned (the
// first one always is); a locked row keeps the template's dimmed material and ignores taps.
//
// Template fields ("UpgradeWidget"), node paths from the row's own node, so that copies made
// at run time find their parts: "_selectedButton", "_icon", "_selectedTag", "_lockNode",
// "_lineNode", "_lineActiveNode", "_nameLabel", "_valueLabel"; "_lockedColor" (the tint of the
// locked material the button image and the icon start with).
class UpgradeWidget : public engine::Component {
public:
    using UpgradeData = Framework::Scripts::Table::Data::UpgradeData;

    void Init(UpgradeUI* upgradeUI);
    // False (logged) when the table has no such upgrade.
    bool SetContent(int id);
    void Active(int activeId);
    void on_click_target();
    void Cancle();
    int GetUpgradeId() const { return _upgradeData ? _upgradeData->Id : 0; }
    bool IsUnlocked() const { return _upgradeData && _activeId >= _upgradeData->Id - 1; }
    void Release();

    // Gives the button image and the icon the locked look (the template's material).
    void SetLockedMaterial(std::shared_ptr<engine::UiMaterial> material);

    engine::Ref<engine::Button> _selectedButton;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::GameObject> _selectedTag;
    engine::Ref<engine::GameObject> _lockNode;
    engine::Ref<engine::GameObject> _lineNode;
    engine::Ref<engine::GameObject> _lineActiveNode;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::Text> _valueLabel;
    engine::Ref<UpgradeUI> _popUI;
    std::optional<UpgradeData> _upgradeData;
    int32_t _activeId = 0;

protected:
    void OnDestroy() override;

private:
    void on_change_language(const MessageData& data);
    void show_labels();
    void show_icon();
    engine::Image* button_image() const;

    uint64_t _clickListener = 0;
    bool _listening = false;
};

}  // namespace Tezmo
