#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameEnums.h"
#include "ui/BaseUI.h"
#include "ui/widget/HpWidget.h"

namespace Tezmo {

// The battle screen. It changes no game state: it shows what the battle systems send on the
// bus (hit points, gold, wave, experience, combo, attributes, the monsters' bars, the chain's
// targets and warnings, damage numbers, the link tip), on top of the hero's base values and
// the bought upgrades.
//
// Markers, bars, warning marks and damage numbers are copies of inactive templates on one
// overlay layer that covers the screen; they are placed at the canvas position of the actor
// they follow and go back to free lists, which only grow. Animated nodes (the finger, the
// markers) show their animation on a child, so placing the node does not fight the pose.
class BattleUI : public BaseUI {
public:
    static constexpr int WaveTextId = 1005;
    static constexpr int ComboTextId = 1010;
    static constexpr int DamageTextId = 1011;
    static constexpr float ComboInX = 130.0f;
    static constexpr float ComboOutX = -300.0f;
    static constexpr float ExpBarWidth = 370.0f;
    static constexpr float ExpLightStartX = -200.0f;
    static constexpr float SighOffsetX = 40.0f;
    static constexpr float DamageRise = 50.0f;
    static constexpr float FingerSeconds = 2.0f;

    UIType GetUIType() const override { return UIType::BattleUI; }
    ShowType GetShowType() const override { return ShowType::HideOther; }
    void Init() override;
    // data = [int UpgradeId]: adds the bought upgrades to the hero's values.
    void UpdateView(const MessageData& data) override;
    // data = [int hero id].
    void Show(const MessageData& data) override;
    void Release() override;

    void UpdateHp(const MessageData& data);
    void UpdateCoin(const MessageData& data);
    void UpdateWave(const MessageData& data);
    void UpdateExp(const MessageData& data);
    void UpdateAttribute(const MessageData& data);

    // What the screen holds, for tools and tests.
    int32_t MaxHp() const { return _maxHp; }
    int32_t ExpValue() const { return _exp; }
    bool IsComboIn() const { return _outTag; }
    int32_t StrengthOf(Attribute attribute) const;
    HpWidget* GetHpWidget(int32_t onlyId) const;
    size_t FreeHpWidgetCount() const { return _widgets.size(); }
    engine::GameObject* GetSigh(int32_t onlyId) const;
    const std::vector<engine::Ref<engine::SkeletonAnimation>>& Markers() const { return _accs; }
    size_t FreeDamageCount(bool criti) const;
    // Bars of living monsters that show a damage preview now.
    size_t PreviewCount() const;

    engine::Ref<engine::GameObject> _topMask;
    engine::Ref<engine::Button> _homeButton;
    engine::Ref<engine::Text> _coinLabel;
    engine::Ref<engine::Text> _nextWave;
    engine::Ref<engine::Image> _expPer;
    engine::Ref<engine::RectTransform> _expLight;
    engine::Ref<engine::GameObject> _expTag;
    engine::Ref<engine::Image> _headIcon;
    engine::Ref<engine::Slider> _hpPer;
    engine::Ref<engine::Text> _hpLabel;
    engine::Ref<engine::RectTransform> _comboContainer;
    engine::Ref<engine::Text> _comboLabel;
    engine::Ref<engine::Text> _damageLabel;
    engine::Ref<engine::Text> _atkValue;
    engine::Ref<engine::Text> _critiValue;
    engine::Ref<engine::Text> _armorValue;
    engine::Ref<engine::Text> _critidValue;
    engine::Ref<engine::GameObject> _finger;
    engine::Ref<engine::SkeletonAnimation> _acc_monster;
    engine::Ref<HpWidget> _hpWidget;
    engine::Ref<engine::GameObject> _sighNode;
    engine::Ref<engine::GameObject> _normalLabel;
    engine::Ref<engine::GameObject> _critiLabel;

private:
    using Handler = void (BattleUI::*)(const MessageData&);
    struct Route {
        const char* message;
        Handler handler;
    };
    static const std::vector<Route>& routes();

    void loadHero(int32_t heroId);
    void show_hp(int32_t hp);
    void show_coin(int32_t total);
    void show_wave(int32_t wave);
    // The texts of the language table again, in the language just chosen.
    void on_change_language(const MessageData& data);
    void show_exp(int32_t exp);
    void sweep_exp_light(int32_t exp);
    void pulse_coin_icon();
    void update_combo_damage(const MessageData& data);
    void show_combo_labels(int32_t count);
    void slide_combo(float x);
    void update_attr_ui(Attribute attribute);
    void display_acc_monster(const MessageData& data);
    void load_hp_widget(const MessageData& data);
    void update_hp_widget(const MessageData& data);
    void set_hpWidget_status(const MessageData& data);
    void update_hp_prep(const MessageData& data);
    void update_widget_pos(const MessageData& data);
    void display_sigh_wartting(const MessageData& data);
    void show_sigh(engine::GameObject* monster, int32_t id);
    void hide_sigh(int32_t id);
    void display_damage_info(const MessageData& data);
    void on_link_tip(const MessageData& data);
    void on_finger_timeout();
    void on_quit_game();

    engine::SkeletonAnimation* create_acc_node();
    HpWidget* create_hp_node();
    engine::GameObject* create_sigh_node();
    engine::GameObject* create_damage_widget(bool criti);
    HpWidget* take_hp_widget();
    engine::GameObject* take_damage_widget(bool criti);
    void free_damage_widget(engine::GameObject* node, bool criti);
    // Sets the node's local position to the canvas position of `world`, shifted by `offsetX`.
    static void place(engine::GameObject& node, engine::Vector3 world, float offsetX = 0.0f);
    engine::GameObject* coin_icon() const;

    std::vector<engine::Ref<engine::SkeletonAnimation>> _accs;
    std::map<int32_t, engine::Ref<HpWidget>> _hpPairs;
    std::vector<engine::Ref<HpWidget>> _widgets;
    std::vector<engine::Ref<engine::GameObject>> _sighs;
    std::map<int32_t, engine::Ref<engine::GameObject>> _sighPairs;
    std::vector<engine::Ref<engine::GameObject>> _normalDamage;
    std::vector<engine::Ref<engine::GameObject>> _critiDamage;
    int32_t _baseAttack = 0;
    int32_t _baseCriti = 0;
    int32_t _baseArmor = 0;
    int32_t _baseCritiDamage = 0;
    int32_t _addAttack = 0;
    int32_t _addArmor = 0;
    float _addAttackPer = 0.0f;
    float _addArmorPer = 0.0f;
    float _addCritiPer = 0.0f;
    float _addCritiDamagePer = 0.0f;
    int32_t _exp = 0;
    int32_t _maxHp = 0;
    int32_t _wave = 1;
    std::optional<int32_t> _combo;  // the last chain length shown; none before the first
    bool _outTag = false;
    std::map<Attribute, int32_t> _strength;
    std::vector<engine::Ref<HpWidget>> _oldWidgets;
    uint64_t _homeListener = 0;
};

}  // namespace Tezmo
