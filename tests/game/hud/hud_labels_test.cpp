#include <any>
#include <memory>
#include <string>

#include "HudKit.h"
#include "config/UpgradeDataManager.h"
#include "data/PlayerProxy.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "scene/GameScene.h"

namespace Tezmo::hud_test {
namespace {

using Framework::Scripts::Table::Data::UpgradeDataManager;

// These paths start at the battle screen's own object and are resolved by Node. If a node on the
// way is renamed, Label returns its "<no label" text and the comparison fails with the path in it.
constexpr const char* kCoin = "top/coin/label";
constexpr const char* kCoinIcon = "top/coin/IconCoin";
constexpr const char* kHp = "bottom/hp/label";
constexpr const char* kAttack = "bottom/stats/attack/value";
constexpr const char* kArmor = "bottom/stats/armor/value";
constexpr const char* kCriti = "bottom/stats/crit/value";
constexpr const char* kCritiDamage = "bottom/stats/critDamage/value";

class HudLabels : public HudTest {
protected:
    // The bar helpers read fractions from 0 to 1, while the labels carry the plain numbers.
    static float HpBar() { return Hud()._hpPer->value(); }
    static float ExpFill() { return Hud()._expPer->fillAmount(); }
    static float ComboX() { return Hud()._comboContainer->anchoredPosition().x; }
    static float CoinIconScale() { return Node(kCoinIcon)->transform().localScale().x; }
    // std::stoi throws when the text does not start with a number, so call this only once the
    // counter has written one.
    static int CoinShown() { return std::stoi(Label(kCoin)); }
};

TEST_F(HudLabels, OpensWithTheHeroRowAndNoUpgrades) {
    // Hero 101: 200 hit points, attack 20, armour 2, 5 % critical chance, 150 % critical damage.
    EXPECT_EQ(Hud().MaxHp(), 200);
    EXPECT_EQ(Label(kHp), "200/200");
    EXPECT_FLOAT_EQ(HpBar(), 1.0f);
    EXPECT_EQ(Label(kAttack), "20");
    EXPECT_EQ(Label(kArmor), "2");
    EXPECT_EQ(Label(kCriti), "5%");
    EXPECT_EQ(Label(kCritiDamage), "150%");
    EXPECT_EQ(Label(kCoin), "0");
    EXPECT_FLOAT_EQ(ExpFill(), 0.0f);
    EXPECT_FALSE(Hud().IsComboIn());
    EXPECT_FLOAT_EQ(ComboX(), BattleUI::ComboOutX);
    // Looking the icon up by its global name must find this same node, so no other object may take
    // that name.
    EXPECT_EQ(Node(kCoinIcon), engine::GameObject::Find(Monster::kCoinIconName));
}

TEST_F(HudLabels, TheHomeButtonOpensTheSettingsInTheirBattleForm) {
    Tap(Node("top/home"));
    Frames(10);
    EXPECT_TRUE(IsShown(UIType::SettingUI));
    EXPECT_TRUE(IsShown(UIType::BattleUI));
    UI().HideUI(UIType::SettingUI);
}

TEST_F(HudLabels, WaveLabelUsesTheLanguageText) {
    Send(MessageType::LOCAL_WAVE_UPDATE, {std::any(7)});
    EXPECT_EQ(Label("top/wave/label"), "Wave 7");
}

TEST_F(HudLabels, HeroBarTweensToTheFractionAndTheLabelShowsWhatWasSent) {
    Send(MessageType::LOCAL_HP_UPDATE, {std::any(150)});
    // The label changes with the message itself, while the bar needs its tween: 150 / 200 ends at
    // 0.75.
    EXPECT_EQ(Label(kHp), "150/200");
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(HpBar(), 0.75f);

    Send(MessageType::LOCAL_HP_UPDATE, {std::any(-10)});
    // The label keeps the raw -10, but the bar stops at 0. In the same way 500 / 200 would be 2.5
    // and the bar stops at 1.
    EXPECT_EQ(Label(kHp), "-10/200");
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(HpBar(), 0.0f);

    Send(MessageType::LOCAL_HP_UPDATE, {std::any(500)});
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(HpBar(), 1.0f);
}

TEST_F(HudLabels, GoldOfZeroLeavesTheLabel) {
    // The label starts at 42 because its usual opening text is "0", which would look the same
    // whether or not the message wrote to it.
    Hud()._coinLabel->SetText("42");
    Send(MessageType::LOCAL_GOLD_UPDATE, {std::any(0)});
    Seconds(1.5f);
    EXPECT_EQ(Label(kCoin), "42");
}

TEST_F(HudLabels, GoldCountsUpFromWhatIsShownWhileTheIconPulses) {
    Hud()._coinLabel->SetText("100");
    Send(MessageType::LOCAL_GOLD_UPDATE, {std::any(250)});
    // Half a second in, the count lies strictly between 100 and 250 and the icon is still
    // enlarged. The number has arrived by 1.2 seconds and the icon is back at scale one by 1.7.
    Seconds(0.5f);
    const int halfway = CoinShown();
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 250);
    EXPECT_GT(CoinIconScale(), 1.0f);
    Seconds(0.7f);
    EXPECT_EQ(Label(kCoin), "250");
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(CoinIconScale(), 1.0f);
}

TEST_F(HudLabels, AnUnreadableCoinLabelCountsFromZero) {
    Hud()._coinLabel->SetText("lots");
    Send(MessageType::LOCAL_GOLD_UPDATE, {std::any(40)});
    // Two frames are enough for the counter to replace the word with a number, yet too few to get
    // near 40. A first value below 10 shows that the count began at zero.
    Frames(2);
    const int first = CoinShown();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 10);
    Seconds(1.2f);
    EXPECT_EQ(Label(kCoin), "40");
}

TEST_F(HudLabels, ExperienceFillsAndTheLightSweepsOnce) {
    engine::GameObject* light = Node("top/exp/light");
    Send(MessageType::LOCAL_EXP_UPDATE, {std::any(50)});
    EXPECT_EQ(Hud().ExpValue(), 50);
    EXPECT_TRUE(light->activeSelf());
    // Read before any frame runs, so this is the start of the sweep and not a point along it.
    EXPECT_FLOAT_EQ(Hud()._expLight->anchoredPosition().x, BattleUI::ExpLightStartX);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(ExpFill(), 0.5f);
    Seconds(0.2f);
    EXPECT_FALSE(light->activeSelf());
    // The sweep ends where the fill ends: 50 * 370 / 100 is 185, less 200 gives -15.
    EXPECT_NEAR(Hud()._expLight->anchoredPosition().x, 50 * 370 / 100.0f - 200.0f, 0.01f);
    EXPECT_FLOAT_EQ(Node("top/exp/tag")->transform().localScale().x, 1.0f);

    // Zero experience must not start the light. The 140 that follows would fill to 1.4 and is held
    // at 1.
    Send(MessageType::LOCAL_EXP_UPDATE, {std::any(0)});
    EXPECT_FALSE(light->activeSelf());
    Send(MessageType::LOCAL_EXP_UPDATE, {std::any(140)});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ExpFill(), 1.0f);
}

TEST_F(HudLabels, ComboPanelSlidesInOnceAndOutOnce) {
    struct Step {
        int count;
        const char* combo;
        const char* damage;
        bool in;
    };
    // The damage text is ten percent for each combo, so 3 gives +30%. The rows run in order on one
    // panel: the first 0 finds it already out, 3 brings it in, 5 leaves it in and the last 0 sends
    // it out.
    const Step steps[] = {{0, "0 Combo", "Damage +0%", false},
                          {3, "3 Combo", "Damage +30%", true},
                          {5, "5 Combo", "Damage +50%", true},
                          {0, "0 Combo", "Damage +0%", false}};
    for (const Step& step : steps) {
        Send(MessageType::LOCAL_COMBO_UPDATE, {std::any(step.count)});
        EXPECT_EQ(Label("combo/count"), step.combo);
        EXPECT_EQ(Label("combo/damage"), step.damage);
        // The flag changes with the message, before the panel has moved. The place is checked at
        // 0.1 seconds for its bounds and at 0.3 for its rest.
        EXPECT_EQ(Hud().IsComboIn(), step.in) << step.count;
        Seconds(0.1f);
        // Half way through the slide the panel is between its two places, or resting.
        const float x = ComboX();
        EXPECT_GE(x, BattleUI::ComboOutX);
        EXPECT_LE(x, BattleUI::ComboInX);
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(ComboX(), step.in ? BattleUI::ComboInX : BattleUI::ComboOutX);
    }
}

TEST_F(HudLabels, AttributeBonusesColourTheLine) {
    struct Case {
        Attribute attribute;
        float value;
        bool fraction;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {Attribute::Attack, 0.25f, true, kAttack, "20<color=#48FF00FF>+5</color>"},
        {Attribute::Attack, 3.2f, false, kAttack, "20<color=#48FF00FF>+9</color>"},
        {Attribute::Armor, 5.0f, false, kArmor, "2<color=#48FF00FF>+5</color>"},
        {Attribute::Armor, -5.0f, false, kArmor, "2"},
        {Attribute::Criti, 0.1f, true, kCriti, "5%<color=#48FF00FF>+10%</color>"},
        // Three picks of +10 %: the blows roll against ceil(0.3000001 x 100) = 31.
        {Attribute::Criti, 0.1f + 0.1f + 0.1f, true, kCriti, "5%<color=#48FF00FF>+31%</color>"},
        {Attribute::Criti, 0.0f, true, kCriti, "5%"},
        {Attribute::CritiDamage, 0.15f, false, kCritiDamage, "150%<color=#48FF00FF>+15%</color>"},
        {Attribute::Attack, 0.0f, true, kAttack, "20<color=#48FF00FF>+4</color>"},
    };
    for (const Case& c : cases) {
        Send(MessageType::LOCAL_ATTR_UPDATE,
             {std::any(c.attribute), std::any(c.value), std::any(c.fraction)});
        EXPECT_EQ(Label(c.path), c.expected) << static_cast<int>(c.attribute) << " " << c.value;
    }
}

TEST_F(HudLabels, UpgradeRowsAddToTheHeroAndNeverRunPastTheTable) {
    Hud().UpdateView({std::any(3)});  // attack +3, armour +1, health +20
    // The labels are read after Show, which is given the hero's id 101. Health goes from 200 to
    // 220, and both halves of the label follow.
    Hud().Show({std::any(101)});
    EXPECT_EQ(Label(kHp), "220/220");
    EXPECT_EQ(Label(kAttack), "23");
    EXPECT_EQ(Label(kArmor), "3");

    // Item 0 counts as attack, 1 as armour and 2 as health. Summing the table here keeps the
    // expectation right when rows are added or changed.
    int attack = 0, armor = 0, health = 0;
    for (const auto& row : UpgradeDataManager::Instance().GetAllItem()) {
        if (row.Item == 0) attack += row.Value;
        if (row.Item == 1) armor += row.Value;
        if (row.Item == 2) health += row.Value;
    }
    // UpdateView adds to what the screen already holds. An id of 1000 takes in each table row
    // once, on top of the 3, 1 and 20 from the first call.
    Hud().UpdateView({std::any(1000)});
    Hud().Show({std::any(101)});
    EXPECT_EQ(Hud().StrengthOf(Attribute::Attack), 3 + attack);
    EXPECT_EQ(Hud().StrengthOf(Attribute::Armor), 1 + armor);
    EXPECT_EQ(Hud().MaxHp(), 200 + 20 + health);
}

TEST(HudUpgrades, TheMediatorHandsTheBoughtUpgradesToANewScreen) {
    kit::KitOptions options;
    options.startScene = "main";
    kit::GameKit kit(options);
    ASSERT_TRUE(kit.RunUntilScene("main", 5.0f));
    auto proxy = std::dynamic_pointer_cast<PlayerProxy>(
        GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME));
    ASSERT_NE(proxy, nullptr);
    // The upgrade has to be stored before the scene switch, since the new screen receives it while
    // opening. No UpdateView is called by hand here.
    proxy->UpgradeId(3);
    GameFacade::Instance().TzSceneManager().SwitchScene(std::make_shared<GameScene>());
    ASSERT_TRUE(kit.RunUntilScene("game", 5.0f));
    ASSERT_TRUE(kit.RunUntil(
        [] { return GameFacade::Instance().TzUIManager().GetUI(UIType::BattleUI); }, 3.0f));
    auto* hud =
        dynamic_cast<BattleUI*>(GameFacade::Instance().TzUIManager().GetUI(UIType::BattleUI));
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->StrengthOf(Attribute::Attack), 3);
    EXPECT_EQ(hud->StrengthOf(Attribute::Armor), 1);
    EXPECT_EQ(hud->StrengthOf(Attribute::Health), 20);
    EXPECT_EQ(hud->MaxHp(), 220);
    EXPECT_EQ(hud->_hpLabel->text(), "220/220");
}

TEST_F(HudLabels, ReleaseTakesEveryHandlerOffTheBus) {
    const char* messages[] = {
        MessageType::LOCAL_GOLD_UPDATE,     MessageType::LOCAL_HP_UPDATE,
        MessageType::LOCAL_WAVE_UPDATE,     MessageType::LOCAL_EXP_UPDATE,
        MessageType::LOCAL_COMBO_UPDATE,    MessageType::LOCAL_ATTR_UPDATE,
        MessageType::LOCAL_ACC_DISPLAY,     MessageType::LOCAL_CREATE_HPWIDGET,
        MessageType::LOCAL_HPWIDGET_UPDATE, MessageType::LOCAL_ALLHPWIDGET_STATUS,
        MessageType::LOCAL_DAMAGE_PREP,     MessageType::LOCAL_HPWIDGET_POS,
        MessageType::LOCAL_SIGH_DISPLAY,    MessageType::LOCAL_DAMAGE_DISPLAY,
        MessageType::LOCAL_LINK_TIP,
    };
    // Other listeners may sit on the same messages, so the test compares counts before and after
    // and expects exactly one fewer, not zero.
    std::vector<size_t> before;
    for (const char* message : messages)
        before.push_back(EventManager::Instance().ListenerCount(message));
    UI().OnRelease();
    Frames(1);
    EXPECT_EQ(UI().GetUI(UIType::BattleUI), nullptr);
    for (size_t i = 0; i < std::size(messages); ++i) {
        // The counts are unsigned, so a zero would wrap round in the subtraction below. Stopping
        // here also shows that the screen was listening at all.
        ASSERT_GE(before[i], 1u) << messages[i];
        EXPECT_EQ(EventManager::Instance().ListenerCount(messages[i]), before[i] - 1)
            << messages[i];
    }
}

}  // namespace
}  // namespace Tezmo::hud_test
