#include "game/role/Monster.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/MessageType.h"
#include "common/Saturating.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/role/ArmorWidget.h"
#include "game/role/IMonsterAttackEnd.h"
#include "game/role/IMonsterWidget.h"
#include "game/role/ManBody.h"
#include "game/role/Weapon/IWeapon.h"
#include "game/sub/DamageWidget.h"
#include "game/sub/Locator.h"
#include "game/system/EffectSystem.h"
#include "game/system/RunReporter.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"
#include "visual/enemy_dead_disslove.h"

namespace Tezmo {

namespace {

struct AttackWait {
    int id;
    float seconds;
};

constexpr std::array<AttackWait, 7> kAttackWaits{{
    {1001, 0.95f},
    {1002, 1.15f},
    {1003, 0.95f},
    {1004, 0.65f},
    {1005, 0.75f},
    {1006, 0.95f},
    {2001, 1.25f},
}};

// Where the coin goes when the battle screen shows no coin icon: the top left of the scene.
constexpr engine::Vector3 kCoinFallback{-3.0f, 6.0f, 0.0f};

// Takes a null effect, so callers can pass on what the effect system returned without a check.
void place(engine::GameObject* effect, engine::Vector3 at) {
    if (effect) effect->transform().SetPosition(at);
}

// The first particle system on `ob` or below it, active or not.
engine::ParticleSystem* first_particles(engine::GameObject* ob) {
    return ob ? ob->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
}

}  // namespace

Tezmo::MonsterAttr* Monster::MonsterAttr() const {
    return dynamic_cast<Tezmo::MonsterAttr*>(Attr());
}

void Monster::Idle() {
    set_bool("walk", false);
}

void Monster::Turn(engine::Vector3 position) {
    turn_root(position, kTurnSeconds);
}

// The end of the tween does not clear the walk flag; Idle does.
void Monster::Move(engine::Vector3 position) {
    engine::Tween::MoveTo(transform(), position, kMoveSeconds);
    set_bool("walk", true);
}

void Monster::Attack(std::vector<engine::Ref<engine::GameObject>> targets) {
    // The targets go in before the clip starts, because AnimationAttackTrigger passes none when it
    // fires the weapon.
    if (IWeapon* weapon = GetWeapon()) weapon->SetTargets(std::move(targets));
    play("attack", TimeTaskDelegate::Bind(this, &Monster::on_attack_end));
}

void Monster::on_attack_end() {
    if (auto* ai = GetComponent<IMonsterAttackEnd>()) ai->OnAttackEnd();
}

float Monster::GetDuration() const {
    const IAttr* attr = Attr();
    return attr ? GetDuration(attr->Id) : 0.0f;
}

// An id that is not in the table waits 0 seconds: 1004 gives 0.65, 1007 gives 0.
float Monster::GetDuration(int monsterId) {
    for (const AttackWait& wait : kAttackWaits) {
        if (wait.id == monsterId) return wait.seconds;
    }
    return 0.0f;
}

void Monster::AnimationAttackTrigger() {
    if (IWeapon* weapon = GetWeapon()) weapon->Attack();
}

void Monster::Hit(const DamageInfo& info) {
    Tezmo::MonsterAttr* attr = MonsterAttr();
    if (!attr || attr->IsDead) return;
    if (auto* armor = GetComponent<ArmorWidget>()) armor->SetTimes(armor->Times() - 1);
    const int damage = std::max(0, info.Damage);
    RunReporter::Instance().NoteDealt(info.Source, std::min(damage, std::max(0, attr->Hp)));
    attr->Hp = Saturating::Sub(attr->Hp, damage);
    attr->IsDead = attr->Hp <= 0;
    if (attr->IsDead) RunReporter::Instance().NoteKill(attr->Id);
    if (attr->IsDead) {
        if (auto* locator = GetComponent<Locator>()) locator->BrokenConnect();
        for (IMonsterWidget* widget : gameObject().GetComponentsInChildren<IMonsterWidget>(true))
            widget->Release();
    }
    play("hit", TimeTaskDelegate::Bind(this, &Monster::on_hit_end));
    if (auto* display = GetComponent<DamageWidget>()) {
        display->DisplayDamage(HitInfo(&gameObject(), damage, info.IsCriti));
    }
    EventManager::Instance().SendMessage(MessageType::LOCAL_HPWIDGET_UPDATE,
                                         MessageData{attr->OnlyId, attr->Hp});
}

void Monster::on_hit_end() {
    const IAttr* attr = Attr();
    if (attr && attr->Hp <= 0 && !_deathStarted) Dead();
}

void Monster::Dead() {
    if (_deathStarted) return;
    // Set before any effect or message, so a call that comes back here from one of them returns at
    // once.
    _deathStarted = true;
    const engine::Vector3 at = transform().position();
    place(EffectSystem::Instance().GetDead(), at);
    fly_coin();
    play("dead", TimeTaskDelegate::Bind(this, &Monster::on_dead_end));
    const Tezmo::MonsterAttr* attr = MonsterAttr();
    // The experience is sent at once, while the gold normally waits for the coin to land.
    EventManager::Instance().SendMessage(MessageType::LOCAL_GET_EXP,
                                         MessageData{attr ? attr->Exp : 0});
}

void Monster::fly_coin() {
    const Tezmo::MonsterAttr* attr = MonsterAttr();
    const int gold = attr ? attr->Gold : 0;
    const auto grant = [gold] {
        EventManager::Instance().SendMessage(MessageType::LOCAL_GET_GOLD, MessageData{gold, true});
    };
    // Announced on both ways, so that every monster's gold that lands was known in flight.
    EventManager::Instance().SendMessage(MessageType::LOCAL_COIN_FLYING, MessageData{gold});
    engine::GameObject* coin = EffectSystem::Instance().GetDrodGold();
    if (!coin) {
        // No coin to show; the gold is the player's all the same.
        grant();
        return;
    }
    const engine::Vector3 from = transform().position();
    coin->transform().SetPosition(from);
    const engine::Vector3 icon = coin_target();
    engine::Tween::MoveTo(coin->transform(), {icon.x, icon.y, from.z}, kCoinSeconds)
        .Ease(engine::Ease::InOutQuad)
        .OnComplete(grant);
}

engine::Vector3 Monster::coin_target() const {
    const engine::GameObject* icon = engine::GameObject::Find(kCoinIconName);
    if (!icon) return kCoinFallback;
    // The icon lives on the battle screen: through the screen into the world's camera.
    TzCameraManager& cameras = GameFacade::Instance().TzCameraManager();
    engine::Camera* world = cameras.MainCamera();
    engine::Camera* ui = cameras.UICamera();
    const engine::Vector3 position = icon->transform().position();
    // The conversion needs both cameras; without one of them the icon's own position is used
    // unchanged.
    if (!world || !ui) return position;
    return world->ScreenToWorldPoint(ui->WorldToScreenPoint(position));
}

void Monster::on_dead_end() {
    engine::GameObject* effect = EffectSystem::Instance().GetEnemyDead();
    place(effect, ManBody::BodyPosition(&gameObject()));
    auto* dissolve = gameObject().AddComponent<enemy_dead_disslove>();
    dissolve->dissolveTime = kDissolveSeconds;
    dissolve->delaytimle = 0.0f;
    dissolve->SetEnabled(true);
    StartRoutine(WaitForEffectAndHide(effect));
}

// The parameter is a Ref taken by value, so the coroutine keeps its own copy across frames and
// notices when the effect is destroyed. A null effect, or one without particles, ends the loop on
// its first pass and the death is reported without a wait.
engine::Routine Monster::WaitForEffectAndHide(engine::Ref<engine::GameObject> ob) {
    float waited = 0.0f;
    while (waited < kEffectWaitLimit) {
        // Searched again each frame, since the effect may have vanished since the last one.
        const engine::ParticleSystem* particles = first_particles(ob.Get());
        if (!particles || particles->time() >= particles->duration()) break;
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime();
    }
    // A receiver of the message may destroy the monster, so the node is reached through a Ref
    // afterwards, not through this.
    const engine::Ref<engine::GameObject> self = &gameObject();
    EventManager::Instance().SendMessage(MessageType::LOCAL_MONSTER_DEAD, MessageData{self.Get()});
    if (engine::GameObject* node = self.Get()) node->SetActive(false);
}

// The two sources add up and either may be missing: 5 on the record and 3 on the widget give 8.
int Monster::GetArmor() const {
    const Tezmo::MonsterAttr* attr = MonsterAttr();
    int armor = attr ? attr->Armor : 0;
    if (const auto* widget = GetComponent<ArmorWidget>()) armor += widget->Armor;
    return armor;
}

}  // namespace Tezmo
