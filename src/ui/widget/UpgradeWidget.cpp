#include "ui/widget/UpgradeWidget.h"

#include <string>

#include "common/MessageType.h"
#include "config/UpgradeDataManager.h"
#include "engine/platform/Log.h"
#include "engine/render/TextureAsset.h"
#include "engine/ui/RectTransform.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"
#include "third/ResourcesManager.h"
#include "third/TzTools.h"
#include "ui/view/UpgradeUI.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::UpgradeDataManager;

}  // namespace

void UpgradeWidget::Init(UpgradeUI* upgradeUI) {
    _popUI = upgradeUI;
    // Keeps a repeated Init from adding a second click listener.
    if (!_selectedButton || _clickListener != 0) return;
    _clickListener = _selectedButton->onClick.AddListener([this] { on_click_target(); });
}

bool UpgradeWidget::SetContent(int id) {
    const UpgradeData* data = UpgradeDataManager::Instance().GetItem(id);
    if (!data) {
        engine::Log::Error("UpgradeWidget: no upgrade {} in {}", id,
                           UpgradeDataManager::Instance().TableName());
        return false;
    }
    _upgradeData = *data;
    // The first upgrade has nothing below it to connect to.
    if (id == 1) TzTools::SetActive(_lineNode.Get(), false);
    show_icon();
    show_labels();
    if (!_listening) {
        EventManager::Instance().AddListener(
            MessageType::LOCAL_LANGUAGE_SWITCH,
            MessageEvent::Bind(this, &UpgradeWidget::on_change_language));
        _listening = true;
    }
    return true;
}

void UpgradeWidget::Active(int activeId) {
    _activeId = activeId;
    if (!IsUnlocked()) return;
    if (engine::Image* image = button_image()) image->ClearMaterial();
    if (_icon) _icon->ClearMaterial();
    TzTools::SetActive(_lockNode.Get(), false);
    if (GetUpgradeId() != 1) TzTools::SetActive(_lineActiveNode.Get(), true);
}

void UpgradeWidget::on_click_target() {
    if (!IsUnlocked()) return;
    TzTools::SetActive(_selectedTag.Get(), true);
    if (UpgradeUI* screen = _popUI.Get()) screen->OnSelected(this);
}

void UpgradeWidget::Cancle() {
    TzTools::SetActive(_selectedTag.Get(), false);
}

// Takes off only the click listener; the language listener stays until OnDestroy.
void UpgradeWidget::Release() {
    if (_selectedButton && _clickListener != 0)
        _selectedButton->onClick.RemoveListener(_clickListener);
    _clickListener = 0;
}

void UpgradeWidget::SetLockedMaterial(std::shared_ptr<engine::UiMaterial> material) {
    if (engine::Image* image = button_image()) image->SetMaterial(material);
    // Moved only at its last use, since the button's image needs the same material first.
    if (_icon) _icon->SetMaterial(std::move(material));
}

void UpgradeWidget::OnDestroy() {
    if (!_listening) return;
    EventManager::Instance().RemoveListener(
        MessageType::LOCAL_LANGUAGE_SWITCH,
        MessageEvent::Bind(this, &UpgradeWidget::on_change_language));
    _listening = false;
}

void UpgradeWidget::on_change_language(const MessageData&) {
    // The icon does not depend on the language, so only the texts are redone.
    show_labels();
}

void UpgradeWidget::show_labels() {
    if (!_upgradeData) return;
    const LanguageManager& language = LanguageManager::Instance();
    if (engine::Text* name = _nameLabel.Get()) {
        name->SetFont(language.CurrentFont());
        name->SetText(language.GetText(_upgradeData->NameId));
    }
    if (engine::Text* value = _valueLabel.Get()) {
        value->SetFont(language.CurrentFont());
        // A Value of 5 reads "+5".
        value->SetText(LanguageManager::FillFormat("+{0}", {std::to_string(_upgradeData->Value)}));
    }
}

void UpgradeWidget::show_icon() {
    engine::Image* icon = _icon.Get();
    if (!icon) return;
    ResourcesManager& resources = ResourcesManager::Instance();
    // A missing texture comes back blank (no file); the icon then shows as a plain square.
    const auto texture = resources.LoadTexture(_upgradeData->Icon);
    if (texture->file.empty()) {
        icon->ClearSprite();
    } else {
        icon->SetSprite(resources.texturePath + _upgradeData->Icon);
    }
    // Applies to both branches, so the rectangle follows the texture's own size even when the
    // sprite was cleared.
    engine::RectTransform::Of(icon->gameObject()).SetSize(texture->nativeSize);
}

// The row's background is the Image on the button's own object; null without a button or image,
// which callers check.
engine::Image* UpgradeWidget::button_image() const {
    engine::Button* button = _selectedButton.Get();
    return button ? button->GetComponent<engine::Image>() : nullptr;
}

}  // namespace Tezmo
