/*
 * Stages one battle on the HUD and saves a picture of it for each of four languages. The test
 * gathers the monsters and the hero once, then for every language switches the text, replays the
 * same messages through PlayBattle, takes the shot and clears the chain and markers. The HUD is
 * driven almost wholly by messages, with waits between them that decide which animations the
 * picture catches. Only the gold label and the combo state are asserted; the rest is judged by
 * eye.
 */
#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HudKit.h"
#include "game/role/HeroAttr.h"
#include "game/role/HitInfo.h"
#include "game/role/SuperMan.h"

namespace Tezmo::hud_test {
namespace {

// A battle in full swing, drawn once per language into the test's artifacts for a person to
// look over: gold counted, a chain of four drawn, bars with their previews, target markers,
// a warning mark and damage numbers in flight.
class HudScreenshot : public HudTest {
protected:
    // One row of the fallback cast. Giving hp below maxHp makes a wounded monster: 9002 starts at
    // 140 of 200, so its bar is drawn at 70 percent.
    struct Actor {
        int onlyId;
        const char* prefab;
        int maxHp;
        int hp;
        int row;
        int col;
    };

    // The battle's own monsters when the referee has placed some, else a few of ours.
    std::vector<engine::GameObject*> Monsters() {
        std::vector<engine::GameObject*> monsters;
        for (Monster* monster : engine::World::Instance().FindObjectsOfType<Monster>())
            monsters.push_back(&monster->gameObject());
        if (!monsters.empty()) return monsters;
        const Actor actors[] = {{9001, "monster_1001", 120, 120, 2, 1},
                                {9002, "monster_1003", 200, 140, 3, 4},
                                {9003, "monster_1004", 90, 90, 1, 5},
                                {9004, "monster_1002", 150, 150, 5, 2}};
        for (const Actor& actor : actors) {
            engine::GameObject* node = SpawnMonster(actor.onlyId, actor.maxHp, actor.hp, actor.row,
                                                    actor.col, actor.prefab);
            // A failed spawn is left out, so the list holds no null but can end up empty; the test
            // asserts on that before it uses the list.
            if (node) monsters.push_back(node);
        }
        return monsters;
    }

    // Reuses the hero already in the world, else builds one with full health and seats it on (10,
    // 3). Returns null when the prefab cannot be built, and PlayBattle then leaves out the link
    // tip.
    engine::GameObject* Hero() {
        if (SuperMan* hero = engine::World::Instance().FindObjectOfType<SuperMan>())
            return &hero->gameObject();
        engine::GameObject* node = Build("hero");
        if (!node) return nullptr;
        auto attr = std::make_shared<HeroAttr>();
        attr->OnlyId = attr->Id = 101;
        attr->RoleType = RoleType::Hero;
        attr->Hp = attr->MaxHp = 200;
        attr->Camp = 1;
        node->GetComponent<SuperMan>()->SetAttr(attr);
        Seat(node, 10, 3);
        return node;
    }

    // The node must carry a Man whose attributes are set, since neither step is checked for null.
    static int IdOf(engine::GameObject* monster) {
        return monster->GetComponent<Man>()->Attr()->OnlyId;
    }

    // Order matters here: the bars are created before the damage preview is sent for the same
    // monsters, and the hits come last so that their numbers are still moving when the caller
    // takes the shot.
    void PlayBattle(const std::vector<engine::GameObject*>& monsters, engine::GameObject* hero) {
        // The round before left 128 on this label. Starting again from 0 means the caller's check
        // for 128 sees this round's count.
        Hud()._coinLabel->SetText("0");
        Send(MessageType::LOCAL_WAVE_UPDATE, {std::any(3)});
        Send(MessageType::LOCAL_GOLD_UPDATE, {std::any(128)});
        Send(MessageType::LOCAL_HP_UPDATE, {std::any(152)});
        Send(MessageType::LOCAL_EXP_UPDATE, {std::any(64)});
        Send(MessageType::LOCAL_ATTR_UPDATE,
             {std::any(Attribute::Attack), std::any(0.2f), std::any(true)});
        Send(MessageType::LOCAL_ATTR_UPDATE,
             {std::any(Attribute::Criti), std::any(0.1f), std::any(true)});
        for (engine::GameObject* monster : monsters)
            Send(MessageType::LOCAL_CREATE_HPWIDGET, {std::any(monster)});
        Send(MessageType::LOCAL_ALLHPWIDGET_STATUS, {std::any(true)});
        std::map<engine::GameObject*, int> damages;
        // The chain takes a third of the first target and two thirds of the second.
        for (size_t i = 0; i < monsters.size() && i < 2; ++i) {
            const IAttr* attr = monsters[i]->GetComponent<Man>()->Attr();
            // Multiplying before dividing keeps the integer thirds: 120 * 1 / 3 is 40 and 200 * 2
            // / 3 is 133, whereas (i + 1) / 3 alone would be 0. The floor of 1 keeps a tiny
            // maximum from giving a preview of no damage.
            damages[monsters[i]] = std::max(1, attr->MaxHp * static_cast<int>(i + 1) / 3);
        }
        Send(MessageType::LOCAL_DAMAGE_PREP, {std::any(damages)});
        Send(MessageType::LOCAL_COMBO_UPDATE, {std::any(4)});
        // The min keeps the end iterator inside the list when there is only one monster.
        std::vector<engine::GameObject*> targets(
            monsters.begin(), monsters.begin() + std::min<size_t>(2, monsters.size()));
        Send(MessageType::LOCAL_ACC_DISPLAY, {std::any(targets)});
        if (monsters.size() > 2)
            Send(MessageType::LOCAL_SIGH_DISPLAY,
                 {std::any(monsters[2]), std::any(IdOf(monsters[2])), std::any(true)});
        Seconds(1.3f);
        if (!monsters.empty()) {
            // Sent after the long wait, leaving just 0.35 seconds before the shot. With a single
            // monster, front and back are the same node and it gets both numbers.
            Send(MessageType::LOCAL_DAMAGE_DISPLAY, {std::any(HitInfo(monsters[0], 36, false))});
            Send(MessageType::LOCAL_DAMAGE_DISPLAY, {std::any(HitInfo(monsters.back(), 72, true))});
        }
        if (hero) Send(MessageType::LOCAL_LINK_TIP, {std::any(hero)});
        Seconds(0.35f);
    }
};

TEST_F(HudScreenshot, ABattleInEveryLanguage) {
    ASSERT_TRUE(WaitForPlayerTurn());
    Seconds(1.0f);
    // Fetched once and reused in all four rounds, so every picture shows the same cast.
    const std::vector<engine::GameObject*> monsters = Monsters();
    ASSERT_FALSE(monsters.empty());
    engine::GameObject* hero = Hero();
    for (int language = 0; language < 4; ++language) {
        LanguageManager::Instance().SwitchLanguage(language, kFont);
        PlayBattle(monsters, hero);
        EXPECT_EQ(Label("top/coin/label"), "128");
        EXPECT_TRUE(Hud().IsComboIn());
        Shot("BattleUI_" + std::to_string(language) + ".png");
        Send(MessageType::LOCAL_COMBO_UPDATE, {std::any(0)});
        // The empty list is spelled out with its full type because std::any only gives a value
        // back as the exact type that was stored.
        Send(MessageType::LOCAL_ACC_DISPLAY, {std::any(std::vector<engine::GameObject*>{})});
        // Gives the cleared chain and the flying numbers time to finish, so they do not show up in
        // the next language's picture.
        Seconds(2.5f);
    }
}

}  // namespace
}  // namespace Tezmo::hud_test
