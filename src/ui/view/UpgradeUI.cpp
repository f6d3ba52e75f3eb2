/*
 * Builds one row per upgrade from a template and keeps at most one of them selected, with the
 * purchase menu attached to it. Init clones the rows; Show clears the selection and queues a short
 * task that scrolls to the row after _upgradeId and triggers its click. OnSelected moves the menu
 * to a row and on_cancle_selected hides it. Rows are looked up by node name, which is the upgrade
 * id as text, so the names set at load time must stay.
 */
#include "ui/view/UpgradeUI.h"

#include <algorithm>
#include <any>
#include <string>

#include "advertise/AdPositionID.h"
#include "config/UpgradeDataManager.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "manager/GameFacade.h"
#include "ui/widget/UpgradeMenu.h"
#include "ui/widget/UpgradeWidget.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::UpgradeDataManager;

}  // namespace

void UpgradeUI::Init() {
    if (_cancleButton)
        _cancleListener = _cancleButton->onClick.AddListener([this] { on_cancle_selected(); });
    if (_cityButton) _cityListener = _cityButton->onClick.AddListener([this] { on_city_ui(); });
    if (_settingButton)
        _settingListener = _settingButton->onClick.AddListener([this] { setting(); });
    if (_adButton) _adListener = _adButton->onClick.AddListener([this] { on_ad(); });
    if (_menu) _menu->Init(this);
    load_upgrade_info();
}

void UpgradeUI::UpdateView(const MessageData& data) {
    const int* coin = data.empty() ? nullptr : std::any_cast<int>(&data[0]);
    // A missing or non-int first entry leaves label and menu as they were.
    if (!coin) {
        engine::Log::Error("UpgradeUI: UpdateView expects [coin]");
        return;
    }
    if (_goldLabel) _goldLabel->SetText(std::to_string(*coin));
    if (_menu) _menu->UpdateCoin(*coin);
}

void UpgradeUI::Show(const MessageData& data) {
    on_cancle_selected();
    BaseUI::Show(data);
    TimeManager& timers = GameFacade::Instance().TimeManager();
    // Opened again before the delay ran out: one selection, not a select and an unselect.
    timers.RemoveTask(_pivotTask);
    // _upgradeId is read when the task fires, so a change during the delay still counts.
    _pivotTask = TimeTaskDelegate(*this, [this] { set_upgradeId_pivot(_upgradeId, false); });
    timers.AddTask(PivotDelay, false, _pivotTask);
}

void UpgradeUI::Release() {
    // The queued task captures this view, so it is taken out before the rows go.
    GameFacade::Instance().TimeManager().RemoveTask(_pivotTask);
    for (auto row = _widgets.rbegin(); row != _widgets.rend(); ++row) {
        if (*row) (*row)->Release();
    }
    _widgets.clear();
    if (_cancleButton) _cancleButton->onClick.RemoveListener(_cancleListener);
    if (_cityButton) _cityButton->onClick.RemoveListener(_cityListener);
    if (_settingButton) _settingButton->onClick.RemoveListener(_settingListener);
    if (_adButton) _adButton->onClick.RemoveListener(_adListener);
    if (_menu) _menu->Release();
    BaseUI::Release();
}

void UpgradeUI::OnSelected(UpgradeWidget* widget) {
    if (!widget) return;
    // Selecting the selected row again works as a toggle and closes the menu.
    if (_lastWidget.Get() == widget) {
        on_cancle_selected();
        return;
    }
    if (UpgradeWidget* previous = _lastWidget.Get()) previous->Cancle();
    _lastWidget = widget;
    UpgradeMenu* menu = _menu.Get();
    if (!menu) return;
    // The second argument tells whether the row is already reached: with _upgradeId 4 it is true
    // for ids 1 to 4 and false for 5.
    menu->SetContent(widget, _upgradeId >= widget->GetUpgradeId());
    engine::GameObject& panel = menu->gameObject();
    panel.SetParent(&widget->gameObject(), false);
    panel.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void UpgradeUI::on_cancle_selected() {
    if (UpgradeWidget* selected = _lastWidget.Get()) selected->Cancle();
    _lastWidget = nullptr;
    if (_menu) _menu->Hide();
}

void UpgradeUI::on_upgrade_victory() {
    // Cleared first, since OnSelected would take a second selection of the same row as a cancel.
    on_cancle_selected();
    set_upgradeId_pivot(_upgradeId, true);
}

void UpgradeUI::update_upgrade_info(int id) {
    for (const auto& row : _widgets) {
        if (row) row->Active(id);
    }
}

void UpgradeUI::set_upgradeId_pivot(int id, bool animate) {
    // Aims at the next id but stops at the last: of 20 upgrades, 4 leads to 5 and 20 stays at 20.
    // An id left out of the table has no row and ends in the warning.
    const int target = std::min(id + 1, UpgradeDataManager::Instance().GetAllCount());
    engine::GameObject* row = find_row(target);
    if (!row) {
        engine::Log::Warning("UpgradeUI: no row for upgrade {}", target);
        return;
    }
    Nevigate(engine::RectTransform::Of(*row), animate);
    if (auto* widget = row->GetComponent<UpgradeWidget>()) widget->on_click_target();
}

void UpgradeUI::Nevigate(engine::RectTransform& item, bool animate) {
    engine::ScrollRect* scroll = _scrollView.Get();
    if (!scroll || !scroll->content()) return;
    const engine::Vector2 target = scroll_target(item);
    if (!animate) {
        scroll->SetNormalizedPosition(target);
        return;
    }
    // A glide still under way is stopped first, so that two tweens do not write the scroll
    // position at once.
    _scroll.Kill();
    SetImage(false);
    _scroll = engine::Tween::Vector(
        *scroll,
        [scroll] {
            const engine::Vector2 at = scroll->normalizedPosition();
            return engine::Vector3{at.x, at.y, 0.0f};
        },
        [scroll](engine::Vector3 at) {
            scroll->SetNormalizedPosition({at.x, at.y});
        },
        engine::Vector3{target.x, target.y, 0.0f}, NevigateSeconds);
    _scroll.OnComplete([this] { SetImage(true); });
}

float UpgradeUI::NormalizedScroll(float current, float offset, float range) {
    // Also catches a NaN range, and content no larger than the viewport, where there is nothing to
    // scroll.
    if (!(range > 0.0f)) return current;
    // From 0.5, an offset of -100 over a range of 400 gives 0.75; results past either end are
    // clamped to 0 or 1.
    return std::clamp(current - offset / range, 0.0f, 1.0f);
}

engine::Vector3 UpgradeUI::ConvertLocalPosToWorldPos(const engine::RectTransform& target) {
    const engine::Transform& transform = target.transform();
    const engine::Vector3 local = transform.localPosition();
    const engine::Vector2 size = target.size();
    const engine::Vector2 pivot = target.pivot();
    // Moves from the pivot to the middle: a 200 by 100 rectangle at (10, 20) with pivot (0, 0) has
    // its centre at (110, 70), in the parent's space.
    const engine::Vector3 centre{local.x + (0.5f - pivot.x) * size.x,
                                 local.y + (0.5f - pivot.y) * size.y, local.z};
    const engine::Transform* parent = transform.parent();
    return parent ? parent->TransformPoint(centre) : centre;
}

void UpgradeUI::SetImage(bool flag) {
    for (const auto& row : _widgets) {
        if (!row) continue;
        engine::GameObject* bg = row->gameObject().FindChild(RowImageName);
        if (auto* image = bg ? bg->GetComponent<engine::Image>() : nullptr) image->SetEnabled(flag);
    }
}

UpgradeWidget* UpgradeUI::create_upgrade_widget() {
    UpgradeWidget* pattern = _widget.Get();
    if (!pattern) return nullptr;
    engine::GameObject& source = pattern->gameObject();
    engine::GameObject* copy = engine::Templates::Instance().Clone(source, source.parent());
    if (!copy) return nullptr;
    copy->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    return copy->GetComponent<UpgradeWidget>();
}

void UpgradeUI::load_upgrade_info() {
    const UpgradeDataManager& table = UpgradeDataManager::Instance();
    const int count = table.GetAllCount();
    for (int id = 1; id <= count; ++id) {
        if (!table.GetItem(id)) {
            engine::Log::Error("UpgradeUI: no upgrade {} in {}, its row is left out", id,
                               table.TableName());
            // Ids stay tied to their rows by name, so a gap shifts positions in _widgets but not
            // what find_row returns.
            continue;
        }
        UpgradeWidget* row = create_upgrade_widget();
        if (!row) {
            engine::Log::Error("UpgradeUI: the row template is missing");
            return;
        }
        engine::GameObject& node = row->gameObject();
        node.SetName(std::to_string(id));
        row->Init(this);
        row->SetContent(id);
        node.SetActive(true);
        // Each new row goes in front of the older ones: after ids 1, 2 and 3 the siblings run 3,
        // 2, 1, which puts id 1 last.
        node.SetAsFirstSibling();
        _widgets.emplace_back(row);
    }
    if (_scrollView && _scrollView->content()) _scrollView->content()->ForceRebuildLayout();
}

engine::GameObject* UpgradeUI::find_row(int id) const {
    const engine::ScrollRect* scroll = _scrollView.Get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    return content ? content->gameObject().FindChild(std::to_string(id)) : nullptr;
}

engine::Vector2 UpgradeUI::scroll_target(engine::RectTransform& item) const {
    engine::ScrollRect& scroll = *_scrollView.Get();
    engine::RectTransform& content = *scroll.content();
    engine::RectTransform& viewport = *scroll.viewport();
    // Positions and sizes are measured below, so the layout has to be current.
    content.ForceRebuildLayout();
    const engine::Transform& space = scroll.transform();
    const engine::Vector3 itemCentre = space.InverseTransformPoint(ConvertLocalPosToWorldPos(item));
    const engine::Vector3 viewCentre =
        space.InverseTransformPoint(ConvertLocalPosToWorldPos(viewport));
    // Both centres are in the scroll view's own space, so scaling further up the tree cancels out.
    // A row whose y is 100 above the viewport's centre gives -100, which raises the y position.
    const engine::Vector3 offset = viewCentre - itemCentre;
    const engine::Vector2 range = content.size() - viewport.size();
    const engine::Vector2 current = scroll.normalizedPosition();
    return {NormalizedScroll(current.x, offset.x, range.x),
            NormalizedScroll(current.y, offset.y, range.y)};
}

void UpgradeUI::on_ad() {
    GameFacade::Instance().TzSDKManager().PlayRewardVideoAd(AdPositionID::SPACE_REWARD_ADDGOLD);
}

void UpgradeUI::on_city_ui() {
    GameFacade::Instance().TzUIManager().OpenUI(UIType::MainUI);
}

void UpgradeUI::setting() {
    // Neither the battle form nor the pause is wanted here.
    GameFacade::Instance().TzUIManager().OpenUI(UIType::SettingUI,
                                                {std::any(false), std::any(false)});
}

}  // namespace Tezmo
