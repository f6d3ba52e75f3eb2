#include "ui/view/BattleUI.h"

#include <algorithm>
#include <any>
#include <string>

#include "common/MessageType.h"
#include "common/Saturating.h"
#include "config/HeroDataManager.h"
#include "config/UpgradeDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "game/role/Man.h"
#include "game/role/ManBody.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"
#include "ui/widget/HudNumbers.h"
#include "ui/widget/HudPayload.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::HeroDataManager;
using Framework::Scripts::Table::Data::UpgradeDataManager;

constexpr float kHpSeconds = 0.1f;
constexpr float kCoinSeconds = 1.1f;
constexpr float kPulseScale = 1.2f;
constexpr float kCoinPulseSeconds = 0.2f;
constexpr float kPulseBackSeconds = 0.1f;
constexpr float kExpSeconds = 0.2f;
constexpr float kExpTagSeconds = 0.1f;
constexpr float kExpLightFadeSeconds = 0.36f;
constexpr float kExpLightMoveSeconds = 0.4f;
constexpr float kComboSeconds = 0.2f;
constexpr float kComboBonusPerLink = 0.1f;
constexpr float kCritiScale = 1.5f;
constexpr float kDamageSeconds = 1.0f;
constexpr float kFingerFadeSeconds = 0.2f;
constexpr const char* kMarkerAnimation = "animation";
constexpr const char* kBonusFormat = "{0}<color=#48FF00FF>+{1}</color>";
constexpr const char* kPercentBonusFormat = "{0}%<color=#48FF00FF>+{1}%</color>";
constexpr const char* kPercentFormat = "{0}%";

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Gives the base alone or the base with its bonus. The share is taken of the base only, not of the
// flat add, and rounded up: base 50, add 5 and per 0.25 give 5 + 13 = 18, shown as 50+18.
std::string FlatLine(int32_t base, int32_t add, float per) {
    if (add <= 0 && !(per > 0.0f)) return std::to_string(base);
    const int32_t bonus = add + HudNumbers::CeilToInt(per * static_cast<float>(base));
    return LanguageManager::FillFormat(kBonusFormat, {std::to_string(base), std::to_string(bonus)});
}

// `bonus` is the whole percent of `per` as the line shows it.
std::string PercentLine(int32_t base, float per, int32_t bonus) {
    if (!(per > 0.0f)) return LanguageManager::FillFormat(kPercentFormat, {std::to_string(base)});
    return LanguageManager::FillFormat(kPercentBonusFormat,
                                       {std::to_string(base), std::to_string(bonus)});
}

float AnchoredX(const engine::RectTransform& rect) {
    return rect.anchoredPosition().x;
}

// Tweens x alone. The setter reads y anew at each step, so a change of y made during the move is
// kept.
engine::TweenHandle MoveAnchoredX(engine::RectTransform& rect, float to, float duration) {
    engine::RectTransform* target = &rect;
    return engine::Tween::Float(
        rect, [target] { return AnchoredX(*target); },
        [target](float x) {
            target->SetAnchoredPosition({x, target->anchoredPosition().y});
        },
        to, duration);
}

engine::TweenHandle FadeTo(engine::Graphic& graphic, float to, float duration) {
    engine::Graphic* target = &graphic;
    return engine::Tween::Float(
        graphic, [target] { return target->alpha(); }, [target](float a) { target->SetAlpha(a); },
        to, duration);
}

// Scales up with a bounce and back, as the coin icon and the experience badge do.
void Pulse(engine::GameObject& node, float upSeconds, engine::Ease ease) {
    engine::Transform* transform = &node.transform();
    // The way back starts when the way up is complete, so the coin's pulse takes 0.2 s up and 0.1
    // s down.
    engine::Tween::ScaleTo(*transform, kPulseScale, upSeconds).Ease(ease).OnComplete([transform] {
        engine::Tween::ScaleTo(*transform, 1.0f, kPulseBackSeconds);
    });
}

// A fresh copy of a template node under the template's own parent, at scale 1.
engine::GameObject* CopyOf(const engine::GameObject& original) {
    engine::GameObject* copy = engine::Templates::Instance().Clone(original, original.parent());
    if (!copy) return nullptr;
    copy->transform().SetLocalScale(engine::Vector3::one());
    return copy;
}

ManBody* BodyOf(engine::GameObject* actor) {
    return actor ? actor->GetComponent<ManBody>() : nullptr;
}

// Null when there is no actor, no Man on it or no record in the Man, so callers need a single test
// for the three cases.
IAttr* AttrOf(engine::GameObject* actor) {
    Man* man = actor ? actor->GetComponent<Man>() : nullptr;
    return man ? man->Attr() : nullptr;
}

// Falls back to the actor's own position when the body has no such point, so callers may pass a
// null point but need a real actor.
engine::Vector3 PointOf(engine::GameObject* point, const engine::GameObject& actor) {
    return point ? point->transform().position() : actor.transform().position();
}

}  // namespace

// One table serves Init and Release, so a message added here is both subscribed and removed. The
// language message is not in it and needs its own lines in both.
const std::vector<BattleUI::Route>& BattleUI::routes() {
    static const std::vector<Route> kRoutes = {
        {MessageType::LOCAL_GOLD_UPDATE, &BattleUI::UpdateCoin},
        {MessageType::LOCAL_HP_UPDATE, &BattleUI::UpdateHp},
        {MessageType::LOCAL_WAVE_UPDATE, &BattleUI::UpdateWave},
        {MessageType::LOCAL_EXP_UPDATE, &BattleUI::UpdateExp},
        {MessageType::LOCAL_COMBO_UPDATE, &BattleUI::update_combo_damage},
        {MessageType::LOCAL_ATTR_UPDATE, &BattleUI::UpdateAttribute},
        {MessageType::LOCAL_ACC_DISPLAY, &BattleUI::display_acc_monster},
        {MessageType::LOCAL_CREATE_HPWIDGET, &BattleUI::load_hp_widget},
        {MessageType::LOCAL_HPWIDGET_UPDATE, &BattleUI::update_hp_widget},
        {MessageType::LOCAL_ALLHPWIDGET_STATUS, &BattleUI::set_hpWidget_status},
        {MessageType::LOCAL_DAMAGE_PREP, &BattleUI::update_hp_prep},
        {MessageType::LOCAL_HPWIDGET_POS, &BattleUI::update_widget_pos},
        {MessageType::LOCAL_SIGH_DISPLAY, &BattleUI::display_sigh_wartting},
        {MessageType::LOCAL_DAMAGE_DISPLAY, &BattleUI::display_damage_info},
        {MessageType::LOCAL_LINK_TIP, &BattleUI::on_link_tip},
    };
    return kRoutes;
}

void BattleUI::Init() {
    if (_homeButton) _homeListener = _homeButton->onClick.AddListener([this] { on_quit_game(); });
    for (const Route& route : routes())
        EventManager::Instance().AddListener(route.message,
                                             MessageEvent::Bind(this, route.handler));
    EventManager::Instance().AddListener(MessageType::LOCAL_LANGUAGE_SWITCH,
                                         MessageEvent::Bind(this, &BattleUI::on_change_language));
    // UpdateView adds onto these sums. The critical attributes have no entry unless a table row
    // brings one, and StrengthOf then answers 0.
    _strength[Attribute::Attack] = 0;
    _strength[Attribute::Armor] = 0;
    _strength[Attribute::Health] = 0;
}

void BattleUI::UpdateView(const MessageData& data) {
    const std::optional<int> upgradeId = HudPayload::Int(data, 0);
    if (!upgradeId) {
        engine::Log::Error("BattleUI: UpdateView expects [UpgradeId]");
        return;
    }
    const auto& rows = UpgradeDataManager::Instance().GetAllItem();
    // The id is used as a count of rows from the top of the table: id 3 adds rows 0, 1 and 2. An
    // id beyond the table stops at its last row, and a negative one adds nothing.
    const int count = std::min(*upgradeId, static_cast<int>(rows.size()));
    // Several rows for the same attribute add up.
    for (int i = 0; i < count; ++i)
        _strength[static_cast<Attribute>(rows[i].Item)] += rows[i].Value;
}

void BattleUI::Show(const MessageData& data) {
    const std::optional<int> heroId = HudPayload::Int(data, 0);
    if (heroId) {
        loadHero(*heroId);
    } else {
        engine::Log::Error("BattleUI: Show expects [hero id]");
    }
    // loadHero sets _maxHp, so the bar can be filled only after it. The screen opens at full hit
    // points, wave 1 and no experience.
    show_hp(_maxHp);
    show_coin(0);
    show_wave(1);
    show_exp(0);
    BaseUI::Show(data);
}

void BattleUI::Release() {
    // Bind gets the same object and handler as in Init, so each removal names the subscription
    // made there.
    for (const Route& route : routes())
        EventManager::Instance().RemoveListener(route.message,
                                                MessageEvent::Bind(this, route.handler));
    EventManager::Instance().RemoveListener(
        MessageType::LOCAL_LANGUAGE_SWITCH,
        MessageEvent::Bind(this, &BattleUI::on_change_language));
    if (_homeButton) _homeButton->onClick.RemoveListener(_homeListener);
    BaseUI::Release();
}

int32_t BattleUI::StrengthOf(Attribute attribute) const {
    const auto it = _strength.find(attribute);
    return it == _strength.end() ? 0 : it->second;
}

// Null covers two cases: the id has no bar, or its bar no longer exists.
HpWidget* BattleUI::GetHpWidget(int32_t onlyId) const {
    const auto it = _hpPairs.find(onlyId);
    return it == _hpPairs.end() ? nullptr : it->second.Get();
}

engine::GameObject* BattleUI::GetSigh(int32_t onlyId) const {
    const auto it = _sighPairs.find(onlyId);
    return it == _sighPairs.end() ? nullptr : it->second.Get();
}

size_t BattleUI::FreeDamageCount(bool criti) const {
    return criti ? _critiDamage.size() : _normalDamage.size();
}

// A bar counts when it still exists, is active in the hierarchy and holds a preview above 0.
size_t BattleUI::PreviewCount() const {
    return static_cast<size_t>(
        std::count_if(_hpPairs.begin(), _hpPairs.end(), [](const auto& pair) {
            const HpWidget* bar = pair.second.Get();
            return bar && bar->gameObject().activeInHierarchy() && bar->PrepValue() > 0.0f;
        }));
}

void BattleUI::loadHero(int32_t heroId) {
    const auto* hero = HeroDataManager::Instance().GetItem(heroId);
    if (!hero) {
        engine::Log::Error("BattleUI: no hero {} in {}", heroId,
                           HeroDataManager::Instance().TableName());
        return;
    }
    _maxHp = Saturating::Add(hero->Hp, _strength[Attribute::Health]);
    _baseAttack = Saturating::Add(hero->Attack, _strength[Attribute::Attack]);
    _baseArmor = Saturating::Add(hero->Armor, _strength[Attribute::Armor]);
    _baseCriti = HudNumbers::CeilToInt(hero->CritiacalStrikeChange * 100.0f);
    _baseCritiDamage = HudNumbers::MultiplierPercent(hero->CritiacalStrikeDamage);
    update_attr_ui(Attribute::Attack);
    update_attr_ui(Attribute::Armor);
    update_attr_ui(Attribute::Criti);
    update_attr_ui(Attribute::CritiDamage);
}

// ---- hero bar, gold, wave, experience

void BattleUI::UpdateHp(const MessageData& data) {
    if (const auto hp = HudPayload::Int(data, 0)) show_hp(*hp);
}

void BattleUI::show_hp(int32_t hp) {
    if (engine::Slider* bar = _hpPer.Get()) {
        // A tween still running would go on writing to the bar, so it is stopped before the new
        // one starts. The bar is held to 0..1 while the label prints the number as sent: 30 of 120
        // fills a quarter.
        engine::Tween::KillTweensOf(*bar);
        engine::Tween::Float(
            *bar, [bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v); },
            HudNumbers::Clamp01(HudNumbers::Fraction(hp, _maxHp)), kHpSeconds);
    }
    SetLabel(_hpLabel,
             LanguageManager::FillFormat("{0}/{1}", {std::to_string(hp), std::to_string(_maxHp)}));
}

void BattleUI::UpdateCoin(const MessageData& data) {
    if (const auto total = HudPayload::Int(data, 0)) show_coin(*total);
}

void BattleUI::show_coin(int32_t total) {
    engine::Text* label = _coinLabel.Get();
    if (!label) return;
    // Counting starts from the number on the label, not from a stored total, so the label's text
    // has to stay readable for ParseCount.
    const int32_t start = HudNumbers::ParseCount(label->text());
    if (total == 0) return;
    // Each step writes the number and pulses the icon, so the pulses go on for as long as the
    // count runs.
    engine::Tween::Int(*label, start, total, kCoinSeconds, [this, label](int value) {
        label->SetText(std::to_string(value));
        pulse_coin_icon();
    });
}

void BattleUI::pulse_coin_icon() {
    if (engine::GameObject* icon = coin_icon())
        Pulse(*icon, kCoinPulseSeconds, engine::Ease::OutBounce);
}

engine::GameObject* BattleUI::coin_icon() const {
    // The icon is found by position, as the first child of the label's parent, so the order of
    // those nodes in the template matters.
    const engine::Text* label = _coinLabel.Get();
    const engine::GameObject* parent = label ? label->gameObject().parent() : nullptr;
    return parent && parent->childCount() > 0 ? parent->child(0) : nullptr;
}

void BattleUI::UpdateWave(const MessageData& data) {
    if (const auto wave = HudPayload::Int(data, 0)) show_wave(*wave);
}

void BattleUI::show_wave(int32_t wave) {
    // Kept so that on_change_language can write the same wave again.
    _wave = wave;
    SetLabel(_nextWave,
             LanguageManager::Instance().GetFormatText(WaveTextId, {std::to_string(wave)}));
}

// Of the labels written here, only the wave and combo texts come from the language table; the
// others hold plain numbers. Before the first combo message _combo is empty, and its labels are
// left alone.
void BattleUI::on_change_language(const MessageData&) {
    show_wave(_wave);
    if (_combo) show_combo_labels(*_combo);
}

void BattleUI::UpdateExp(const MessageData& data) {
    if (const auto exp = HudPayload::Int(data, 0)) show_exp(*exp);
}

void BattleUI::show_exp(int32_t exp) {
    _exp = exp;
    if (engine::Image* fill = _expPer.Get()) {
        // Stops the former tween first, as show_hp does. Experience is counted out of 100, so 40
        // fills 0.4 of the bar.
        engine::Tween::KillTweensOf(*fill);
        engine::Tween::Float(
            *fill, [fill] { return fill->fillAmount(); },
            [fill](float v) { fill->SetFillAmount(v); },
            HudNumbers::Clamp01(HudNumbers::Fraction(exp, 100)), kExpSeconds);
    }
    if (_expTag) Pulse(*_expTag, kExpTagSeconds, engine::Ease::OutQuad);
    if (exp >= 1) sweep_exp_light(exp);
}

void BattleUI::sweep_exp_light(int32_t exp) {
    engine::RectTransform* light = _expLight.Get();
    if (!light) return;
    engine::GameObject* node = &light->gameObject();
    // The last sweep left the light at its end point, so x goes back to the start before the new
    // move.
    light->SetAnchoredPosition({ExpLightStartX, light->anchoredPosition().y});
    if (auto* image = node->GetComponent<engine::Image>()) {
        // The former fade ended at alpha 0; without the reset the light would stay invisible in
        // the next sweep.
        image->SetColor(engine::Color::White());
        FadeTo(*image, 0.0f, kExpLightFadeSeconds);
    }
    node->SetActive(true);
    // The light stops at the end of the fill, which never passes the bar's end.
    const float fill = HudNumbers::Clamp01(HudNumbers::Fraction(exp, 100));
    // The target is measured from the start point: half a bar gives 0.5 * 370 - 200 = -15 and a
    // full one 170. The node is switched off when the move ends at 0.4 s, just after the fade has
    // ended at 0.36 s.
    MoveAnchoredX(*light, fill * ExpBarWidth + ExpLightStartX, kExpLightMoveSeconds)
        .OnComplete([node] { node->SetActive(false); });
}

// ---- combo panel and attributes

void BattleUI::update_combo_damage(const MessageData& data) {
    const std::optional<int> count = HudPayload::Int(data, 0);
    if (!count) return;
    show_combo_labels(*count);
    // _outTag tells whether the panel is in view, so it slides only when the count passes between
    // 0 and 1. A chain growing from 1 to 5 changes the labels but starts no new slide.
    if (*count >= 1 && !_outTag) {
        slide_combo(ComboInX);
        _outTag = true;
    } else if (*count <= 0 && _outTag) {
        slide_combo(ComboOutX);
        _outTag = false;
    }
}

void BattleUI::show_combo_labels(int32_t count) {
    _combo = count;
    LanguageManager& language = LanguageManager::Instance();
    SetLabel(_comboLabel, language.GetFormatText(ComboTextId, {std::to_string(count)}));
    // A count of 5 gives 5 * 0.1 * 100 = 50.
    const float bonus = static_cast<float>(count) * kComboBonusPerLink * 100.0f;
    SetLabel(_damageLabel, language.GetFormatText(DamageTextId, {HudNumbers::General(bonus)}));
}

void BattleUI::slide_combo(float x) {
    if (_comboContainer) MoveAnchoredX(*_comboContainer, x, kComboSeconds);
}

void BattleUI::UpdateAttribute(const MessageData& data) {
    const std::optional<Attribute> attribute = HudPayload::Attr(data, 0);
    const std::optional<float> value = HudPayload::Float(data, 1);
    // The flag may be missing and then means a flat value; the attribute and the value are
    // required.
    const bool isFraction = HudPayload::Bool(data, 2).value_or(false);
    if (!attribute || !value) {
        engine::Log::Error("BattleUI: LOCAL_ATTR_UPDATE expects [attribute, value, is-fraction]");
        return;
    }
    // For attack and armor a fraction replaces the former one, while flat values are rounded up
    // one by one and summed: two messages of 2.5 add 3 + 3 = 6, not 5.
    switch (*attribute) {
        case Attribute::Attack:
            if (isFraction) {
                _addAttackPer = *value;
            } else {
                _addAttack += HudNumbers::CeilToInt(*value);
            }
            break;
        case Attribute::Armor:
            if (isFraction) {
                _addArmorPer = *value;
            } else {
                _addArmor += HudNumbers::CeilToInt(*value);
            }
            break;
        // The critical values are taken as fractions whatever the flag says, and each message
        // replaces the last.
        case Attribute::Criti:
            _addCritiPer = *value;
            break;
        case Attribute::CritiDamage:
            _addCritiDamagePer = *value;
            break;
        // Health has no line among the attributes, so there is nothing to redraw.
        case Attribute::Health:
            return;
    }
    update_attr_ui(*attribute);
}

void BattleUI::update_attr_ui(Attribute attribute) {
    switch (attribute) {
        case Attribute::Attack:
            SetLabel(_atkValue, FlatLine(_baseAttack, _addAttack, _addAttackPer));
            break;
        case Attribute::Armor:
            SetLabel(_armorValue, FlatLine(_baseArmor, _addArmor, _addArmorPer));
            break;
        case Attribute::Criti:
            SetLabel(_critiValue, PercentLine(_baseCriti, _addCritiPer,
                                              HudNumbers::CeilToInt(_addCritiPer * 100.0f)));
            break;
        case Attribute::CritiDamage:
            SetLabel(_critidValue, PercentLine(_baseCritiDamage, _addCritiDamagePer,
                                               HudNumbers::MultiplierPercent(_addCritiDamagePer)));
            break;
        case Attribute::Health:
            break;
    }
}

// ---- target markers

void BattleUI::display_acc_monster(const MessageData& data) {
    // Hiding every marker first keeps a shorter list from leaving old ones on screen; an empty
    // list clears them all.
    for (const auto& marker : _accs) {
        if (marker) marker->gameObject().SetActive(false);
    }
    const std::vector<engine::GameObject*> targets = HudPayload::Objects(data, 0);
    for (size_t i = 0; i < targets.size(); ++i) {
        ManBody* body = BodyOf(targets[i]);
        if (!body) continue;
        // Markers are reused by index: target i takes slot i, and a copy is made only past the end
        // of the vector.
        engine::SkeletonAnimation* marker = i < _accs.size() ? _accs[i].Get() : nullptr;
        if (i >= _accs.size()) {
            marker = create_acc_node();
            _accs.emplace_back(marker);
        }
        if (!marker) continue;
        engine::GameObject& node = marker->gameObject();
        place(node, PointOf(body->Body(), *targets[i]));
        node.SetActive(true);
        marker->SetAnimation(0, kMarkerAnimation, true);
    }
}

engine::SkeletonAnimation* BattleUI::create_acc_node() {
    const engine::SkeletonAnimation* pattern = _acc_monster.Get();
    engine::GameObject* copy = pattern ? CopyOf(pattern->gameObject()) : nullptr;
    return copy ? copy->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

// ---- monster bars

void BattleUI::load_hp_widget(const MessageData& data) {
    engine::GameObject* monster = HudPayload::Object(data, 0);
    IAttr* attr = AttrOf(monster);
    ManBody* body = BodyOf(monster);
    if (!attr || !body) {
        engine::Log::Warning("BattleUI: LOCAL_CREATE_HPWIDGET without a monster record");
        return;
    }
    // A monster announced twice keeps its one bar.
    HpWidget* bar = GetHpWidget(attr->OnlyId);
    if (!bar) bar = take_hp_widget();
    if (!bar) return;
    // This also runs for a bar found by id, so a repeated announcement passes the maximum again
    // and moves the bar to the monster.
    bar->Init(attr->MaxHp);
    place(bar->gameObject(), PointOf(body->Top(), *monster));
    _hpPairs[attr->OnlyId] = bar;
}

HpWidget* BattleUI::take_hp_widget() {
    // Entries whose bar is gone are dropped until a live one comes to the front or the list is
    // empty.
    while (!_widgets.empty() && !_widgets.front())
        _widgets.erase(_widgets.begin());
    if (_widgets.empty()) {
        HpWidget* created = create_hp_node();
        if (!created) return nullptr;
        // A new bar passes through the list too, so both cases leave by the same lines below. Once
        // taken off, the bar is known only to the caller, which has to store it.
        _widgets.emplace_back(created);
    }
    HpWidget* bar = _widgets.front().Get();
    _widgets.erase(_widgets.begin());
    return bar;
}

HpWidget* BattleUI::create_hp_node() {
    const HpWidget* pattern = _hpWidget.Get();
    engine::GameObject* copy = pattern ? CopyOf(pattern->gameObject()) : nullptr;
    return copy ? copy->GetComponent<HpWidget>() : nullptr;
}

void BattleUI::update_hp_widget(const MessageData& data) {
    const std::optional<int> id = HudPayload::Int(data, 0);
    const std::optional<int> hp = HudPayload::Int(data, 1);
    if (!id || !hp) return;
    const auto it = _hpPairs.find(*id);
    if (it == _hpPairs.end()) return;
    HpWidget* bar = it->second.Get();
    // The entry outlived its bar; once it is dropped, later messages for this id end at the lookup
    // above.
    if (!bar) {
        _hpPairs.erase(it);
        return;
    }
    bar->SetHp(*hp);
    // At 0 or below the bar is hidden and moves from the id map to the free list, so another
    // monster can take it.
    if (*hp > 0) return;
    bar->gameObject().SetActive(false);
    _hpPairs.erase(it);
    _widgets.emplace_back(bar);
}

void BattleUI::set_hpWidget_status(const MessageData& data) {
    const bool visible = HudPayload::Bool(data, 0).value_or(false);
    // Reaches only the bars in use, since those on the free list are not in this map.
    for (const auto& [id, bar] : _hpPairs) {
        if (bar) bar->SetStauts(visible);
    }
}

void BattleUI::update_widget_pos(const MessageData& data) {
    engine::GameObject* monster = HudPayload::Object(data, 0);
    IAttr* attr = AttrOf(monster);
    ManBody* body = BodyOf(monster);
    HpWidget* bar = attr ? GetHpWidget(attr->OnlyId) : nullptr;
    // A bar was found through the record, and the record through the monster, so the monster is
    // not null past this line.
    if (!bar) return;
    place(bar->gameObject(), PointOf(body ? body->Top() : nullptr, *monster));
}

void BattleUI::update_hp_prep(const MessageData& data) {
    // Each message carries the whole preview, so the bars of the last one are reset first. A
    // message without a map only clears.
    for (const auto& bar : _oldWidgets) {
        if (bar) bar->ResetPrep();
    }
    _oldWidgets.clear();
    const auto damages = HudPayload::DamageMap(data, 0);
    if (!damages) return;
    for (const auto& [monster, damage] : *damages) {
        IAttr* attr = AttrOf(monster);
        HpWidget* bar = attr ? GetHpWidget(attr->OnlyId) : nullptr;
        if (!bar) continue;
        bar->Prep(attr->Hp, damage);
        // Remembered so that the next message knows which bars to reset.
        _oldWidgets.emplace_back(bar);
    }
}

// ---- warning marks

void BattleUI::display_sigh_wartting(const MessageData& data) {
    engine::GameObject* monster = HudPayload::Object(data, 0);
    const std::optional<int> id = HudPayload::Int(data, 1);
    const std::optional<bool> show = HudPayload::Bool(data, 2);
    if (!id || !show) return;
    // Only a real change acts, so repeated messages do nothing. The test also meets the
    // precondition of hide_sigh, that the id is in the map.
    const bool shown = _sighPairs.contains(*id);
    if (*show && !shown) show_sigh(monster, *id);
    if (!*show && shown) hide_sigh(*id);
}

void BattleUI::show_sigh(engine::GameObject* monster, int32_t id) {
    ManBody* body = BodyOf(monster);
    if (!body) return;
    engine::GameObject* mark = nullptr;
    // Takes the mark freed last and discards, on the way, those whose node is gone.
    while (!mark && !_sighs.empty()) {
        mark = _sighs.back().Get();
        _sighs.pop_back();
    }
    if (!mark) mark = create_sigh_node();
    if (!mark) return;
    // The bars are placed at the same Top point, so the shift of 40 sets the mark apart from the
    // bar's position.
    place(*mark, PointOf(body->Top(), *monster), SighOffsetX);
    mark->SetActive(true);
    _sighPairs[id] = mark;
}

// The id has to be in the map, because the lookup's result is used without a test. A mark whose
// node is gone is only erased and does not reach the free list.
void BattleUI::hide_sigh(int32_t id) {
    const auto shown = _sighPairs.find(id);
    if (engine::GameObject* mark = shown->second.Get()) {
        mark->SetActive(false);
        _sighs.emplace_back(mark);
    }
    _sighPairs.erase(shown);
}

engine::GameObject* BattleUI::create_sigh_node() {
    const engine::GameObject* pattern = _sighNode.Get();
    return pattern ? CopyOf(*pattern) : nullptr;
}

// ---- floating damage numbers

void BattleUI::display_damage_info(const MessageData& data) {
    const HitInfo* hit = HudPayload::Hit(data, 0);
    engine::GameObject* actor = hit ? hit->Hiter.Get() : nullptr;
    ManBody* body = BodyOf(actor);
    // A body is found only through an actor, and the actor through a hit, so both are set below.
    if (!body) return;
    const bool criti = hit->IsCriti;
    engine::GameObject* node = take_damage_widget(criti);
    if (!node) return;
    place(*node, PointOf(body->Top(), *actor));
    // The number's face and its outline are all labels of the node.
    for (engine::Text* label : node->GetComponentsInChildren<engine::Text>(true))
        label->SetText(std::to_string(hit->Damage));
    node->SetActive(true);
    engine::Transform& transform = node->transform();
    // A critical number grows to 1.5 during the same second in which it rises.
    if (criti) engine::Tween::ScaleTo(transform, kCritiScale, kDamageSeconds);
    // The end height comes from the position just set, so place has to run first: a node at y 100
    // ends at 150. While it rises the node is in no free list, and the callback returns it to the
    // list of its kind.
    engine::Tween::LocalMoveY(transform, transform.localPosition().y + DamageRise, kDamageSeconds)
        .OnComplete([this, node, criti] { free_damage_widget(node, criti); });
}

// Works like take_hp_widget but keeps one list per kind, as the two kinds are copied from
// different templates.
engine::GameObject* BattleUI::take_damage_widget(bool criti) {
    auto& free = criti ? _critiDamage : _normalDamage;
    while (!free.empty() && !free.front())
        free.erase(free.begin());
    if (free.empty()) {
        engine::GameObject* created = create_damage_widget(criti);
        if (!created) return nullptr;
        free.emplace_back(created);
    }
    engine::GameObject* node = free.front().Get();
    free.erase(free.begin());
    return node;
}

engine::GameObject* BattleUI::create_damage_widget(bool criti) {
    const engine::GameObject* pattern = criti ? _critiLabel.Get() : _normalLabel.Get();
    // Both kinds are put under the critical template's parent, so plain numbers need that template
    // as well.
    const engine::GameObject* home = _critiLabel.Get();
    if (!pattern || !home) return nullptr;
    engine::GameObject* copy = engine::Templates::Instance().Clone(*pattern, home->parent());
    if (copy) copy->transform().SetLocalScale(engine::Vector3::one());
    return copy;
}

void BattleUI::free_damage_widget(engine::GameObject* node, bool criti) {
    node->SetActive(false);
    // A critical number ends at scale 1.5; the reset lets its next use grow from 1 again.
    node->transform().SetLocalScale(engine::Vector3::one());
    (criti ? _critiDamage : _normalDamage).emplace_back(node);
}

// ---- link tip and home button

void BattleUI::on_link_tip(const MessageData& data) {
    engine::GameObject* finger = _finger.Get();
    engine::GameObject* hero = HudPayload::Object(data, 0);
    // A tip is ignored while the finger is active, so a second one neither moves it nor starts
    // another timer.
    if (!finger || !hero || finger->activeSelf()) return;
    place(*finger, hero->transform().position());
    finger->SetActive(true);
    if (auto* animator = finger->GetComponent<engine::Animator>()) animator->Play(kFingerState);
    GameFacade::Instance().TimeManager().AddTask(
        FingerSeconds, false, TimeTaskDelegate::Bind(this, &BattleUI::on_finger_timeout));
}

// Called 2 s after the tip. The finger stays active through the fade of 0.2 s, so new tips are
// ignored for about 2.2 s in all.
void BattleUI::on_finger_timeout() {
    engine::GameObject* finger = _finger.Get();
    auto* image = finger ? finger->GetComponentInChildren<engine::Image>(true) : nullptr;
    if (!image) {
        if (finger) finger->SetActive(false);
        return;
    }
    FadeTo(*image, 0.0f, kFingerFadeSeconds).OnComplete([finger, image] {
        finger->SetActive(false);
        // The fade ended at alpha 0, and the next tip does not set the colour itself, so it is
        // restored here.
        image->SetColor(engine::Color::White());
    });
}

// Opens the settings screen and does not end the battle itself.
void BattleUI::on_quit_game() {
    GameFacade::Instance().TzUIManager().OpenUI(UIType::SettingUI,
                                                {std::any(true), std::any(true)});
}

void BattleUI::place(engine::GameObject& node, engine::Vector3 world, float offsetX) {
    // The canvas point is written as a local position, so it is right only under a parent that
    // shares the canvas's origin and scale.
    const engine::Vector2 canvas =
        GameFacade::Instance().TzCameraManager().ConvertToCanvasSpace(world);
    node.transform().SetLocalPosition({canvas.x + offsetX, canvas.y, 0.0f});
}

}  // namespace Tezmo
