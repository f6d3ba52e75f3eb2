#include "game/role/SuperMan.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/CoroutineRunner.h"
#include "common/MessageType.h"
#include "common/Saturating.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/role/ArmorWidget.h"
#include "game/role/Monster.h"
#include "game/role/Skill/ISkill.h"
#include "game/role/StrengthSystemSource.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/sub/DamageWidget.h"
#include "game/system/EffectSystem.h"
#include "game/system/RunReporter.h"
#include "third/AnimatorTool.h"
#include "third/EventManager.h"

namespace Tezmo {

// Null for a missing record as well as for one of another type, so callers check the result.
Tezmo::HeroAttr* SuperMan::HeroAttr() const {
    return dynamic_cast<Tezmo::HeroAttr*>(Attr());
}

void SuperMan::SetStrengthSys(StrengthSystem* strengthSystem) {
    if (!strengthSystem) {
        _strengthSystem.reset();
        return;
    }
    // Only the adapter is owned here; the system behind it remains a plain pointer and must
    // outlive its use.
    _strengthSystem = std::make_shared<StrengthSystemSource>(strengthSystem);
}

void SuperMan::SetStrengthSource(std::shared_ptr<IHeroStrength> source) {
    _strengthSystem = std::move(source);
}

void SuperMan::Idle() {
    // Both are animator bools, which stay set until cleared, unlike triggers.
    set_bool("hold", false);
    set_bool("attack4", false);
}

void SuperMan::Hold(bool status) {
    set_bool("hold", status);
}

void SuperMan::Turn(engine::Vector3 position) {
    turn_root(position, kTurnSeconds);
}

void SuperMan::Move(engine::Vector3 position) {
    const std::string name = "attack" + std::to_string(_atkStage);
    const std::string current = AnimatorTool::GetAnimationName(m_Animator.Get());
    // At stage 4 the name is "attack4": the first such step sets the bool and shows the stab node,
    // while a step taken with that clip already current goes to the trigger branch. Other stages
    // use the trigger as well.
    if (name == "attack4" && current != "attack4") {
        set_bool("attack4", true);
        show_stab(true);
    } else {
        SetAnimatorTrigger(name);
    }
    // Undoes what the "attack4" branch switched on; otherwise the flag and the stab node would
    // outlast the last step.
    if (name == "attack10") {
        set_bool("attack4", false);
        show_stab(false);
    }
    // The tween lasts as long as the clip, so the hero arrives as it ends.
    engine::Tween::MoveTo(transform(), position, GetAnimationDuration(name));
}

void SuperMan::Attack(engine::GameObject* target) {
    const Tezmo::HeroAttr* hero = HeroAttr();
    auto* hit = target ? target->GetComponent<IHit>() : nullptr;
    if (!hit || !hero) return;
    const DamageSystem::Blow blow =
        DamageSystem::HeroStrike(*hero, buff_totals(), BulletFlight::ComboOf(&gameObject()),
                                 DamageSystem::GetArmorOf(target));
    EffectSystem& effects = EffectSystem::Instance();
    BulletFlight::PlaceAtTarget(
        blow.IsCriti ? effects.GetHeroNormalAtkCritiHit() : effects.GetHeroNormalAtkNormalHit(),
        target, kEffectZ);
    hit->Hit(DamageInfo(&gameObject(), blow.Damage, blow.IsCriti));
}

engine::Routine SuperMan::SkillAtk() {
    // The list is fetched once and holds shared pointers, so the skills live through the waits
    // even if the strength source changes; a skill gained meanwhile has to wait for the next
    // round.
    const std::vector<std::shared_ptr<ISkill>> skills =
        _strengthSystem ? _strengthSystem->GetSkills() : std::vector<std::shared_ptr<ISkill>>{};
    const MessageData releaser{&gameObject()};
    for (const std::shared_ptr<ISkill>& skill : skills) {
        if (!skill) continue;
        skill->Excute(releaser);
        // Excute returns nothing, so the wait follows even when the skill found no target.
        co_await engine::WaitForSeconds{skill->GetDuration()};
    }
}

engine::RoutineHandle SuperMan::StartSkills() {
    CoroutineRunner* runner = CoroutineRunner::Instance();
    if (!runner) return {};
    _skills = runner->StartRoutine(SkillAtk());
    return _skills;
}

void SuperMan::OnDestroy() {
    if (!_skills.IsRunning()) return;
    if (CoroutineRunner* runner = CoroutineRunner::Instance()) runner->StopRoutine(_skills);
}

int SuperMan::attacker_id(const DamageInfo& info) {
    const engine::GameObject* atker = info.Atker.Get();
    const Monster* monster = atker ? atker->GetComponent<Monster>() : nullptr;
    const Tezmo::MonsterAttr* attr = monster ? monster->MonsterAttr() : nullptr;
    return attr ? attr->Id : 0;
}

void SuperMan::Hit(const DamageInfo& info) {
    Tezmo::HeroAttr* hero = HeroAttr();
    if (!hero) return;
    if (auto* armor = GetComponent<ArmorWidget>()) armor->SetTimes(armor->Times() - 1);
    const int damage = std::max(0, info.Damage);
    hero->Hp = Saturating::Sub(hero->Hp, damage);
    RunReporter::Instance().NoteTaken(attacker_id(info), info.Source, damage, hero->Hp <= 0);
    SetAnimatorTrigger("hit");
    EventManager::Instance().SendMessage(MessageType::LOCAL_HP_UPDATE, MessageData{hero->Hp});
    if (auto* display = GetComponent<DamageWidget>()) {
        display->DisplayDamage(HitInfo(&gameObject(), damage, info.IsCriti));
    }
}

void SuperMan::Retreat(engine::Vector3 position) {
    show_stab(false);
    const float duration = GetAnimationDuration("back");
    SetAnimatorTrigger("back");
    engine::Tween::MoveTo(transform(), position, duration);
}

void SuperMan::Dead() {
    SetAnimatorTrigger("dead");
}

void SuperMan::OnRelease() {
    _strengthSystem.reset();
}

// The buff bonus is a fraction of the base, and the widget's armour is added unscaled. Base 10
// with a bonus of 0.5 gives 10 + 5 = 15; a widget with 4 makes it 19. Without a HeroAttr the base
// is 0 and only the widget counts.
int SuperMan::GetArmor() const {
    const Tezmo::HeroAttr* hero = HeroAttr();
    const int base = hero ? hero->Armor : 0;
    const BuffTotals totals = buff_totals();
    const auto it = totals.find(Attribute::Armor);
    const float bonus = it == totals.end() ? 0.0f : it->second;
    int armor = base + DamageSystem::Ceil(bonus * static_cast<float>(base));
    if (const auto* widget = GetComponent<ArmorWidget>()) armor += widget->Armor;
    return armor;
}

void SuperMan::show_stab(bool shown) {
    if (engine::GameObject* stab = _stabNode.Get()) stab->SetActive(shown);
}

BuffTotals SuperMan::buff_totals() const {
    return _strengthSystem ? _strengthSystem->GetBuffValue() : BuffTotals{};
}

}  // namespace Tezmo
