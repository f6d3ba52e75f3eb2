#include "game/system/MonsterSystem.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>

#include "common/MessageType.h"
#include "config/LevelDataManager.h"
#include "config/MonsterDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "game/role/AI/AI.h"
#include "game/role/AI/IdleState.h"
#include "game/role/AI/MoveState.h"
#include "game/role/Monster.h"
#include "game/role/MonsterAttr.h"
#include "game/role/Weapon/IWeapon.h"
#include "game/system/DamageSystem.h"
#include "third/EventManager.h"
#include "third/ResourcesManager.h"
#include "third/TzTools.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::LevelData;
using Framework::Scripts::Table::Data::LevelDataManager;
using Framework::Scripts::Table::Data::MonsterData;
using Framework::Scripts::Table::Data::MonsterDataManager;

constexpr int kMonsterCamp = 2;

MessageEvent act_end_listener(MonsterSystem* self) {
    return MessageEvent::Bind(self, &MonsterSystem::listener_action_finish);
}

MessageEvent dead_listener(MonsterSystem* self) {
    return MessageEvent::Bind(self, &MonsterSystem::on_listener_dead);
}

std::shared_ptr<MonsterAttr> monster_attr(int onlyId, const MonsterData& d, const LevelData& l) {
    auto attr = std::make_shared<MonsterAttr>();
    attr->OnlyId = onlyId;
    attr->Id = d.Id;
    attr->RoleType = d.Type > 0 ? RoleType::Boss : RoleType::Monster;
    attr->Hp = MonsterSystem::ApplyBonus(l.HpBounus, d.Hp);
    attr->MaxHp = attr->Hp;
    attr->Atk = MonsterSystem::ApplyBonus(l.AttackBonus, d.Attack);
    attr->Armor = MonsterSystem::ApplyBonus(l.ArmorBonus, d.Armor);
    // Critical strike values take the wave's bonus as a plain sum, unlike health, attack and
    // armour, which are scaled by ApplyBonus.
    attr->CritiDamage = d.CritiacalStrikeDamage + l.CritiacalStrikeDamageBonus;
    attr->CritiPer = d.CritiacalStrikeChange + l.CritiacalStrikeChangeBonus;
    attr->Camp = kMonsterCamp;
    attr->Speed = d.Speed;
    attr->Exp = d.Xp;
    attr->Gold = d.Gold;
    attr->Size = MonsterSystem::ParseOffsets(d.Size);
    attr->AttackRange = MonsterSystem::ParseOffsets(d.AttackRange);
    attr->IsDead = false;
    return attr;
}

// Dead monsters stay in _ais until their death message, so the phase has to sort them out. A
// vanished AI, or one without a monster or attributes, counts as not living too.
bool is_living(const AI* ai) {
    const Monster* monster = ai ? ai->GetMonster() : nullptr;
    const MonsterAttr* attr = monster ? monster->MonsterAttr() : nullptr;
    return attr && !attr->IsDead;
}

}  // namespace

MonsterSystem::MonsterSystem() = default;

MonsterSystem::~MonsterSystem() {
    // The listeners are bound to this object and must not outlive it. The monsters are not
    // released here; that is the task of OnRelease.
    StopListening();
}

void MonsterSystem::Init() {
    engine::GameObject* container = engine::GameObject::Create(ContainerName);
    container->transform().SetLocalPosition({0.0f, 0.0f, 8.0f});
    container->transform().SetLocalScale(engine::Vector3::one());
    _container = container;
    _sequence = ActionSequence::Monster;
    // A repeated Init must not add the death listener a second time, or each death would be
    // handled twice.
    if (_listeningDead) return;
    EventManager::Instance().AddListener(MessageType::LOCAL_MONSTER_DEAD, dead_listener(this));
    _listeningDead = true;
}

Monster* MonsterSystem::GetMonster(int id, int wave) {
    const MonsterData* record = MonsterDataManager::Instance().GetItem(id);
    if (!record) {
        engine::Log::Warning("MonsterSystem: no MonsterData record {}, the monster is skipped", id);
        return nullptr;
    }
    const LevelData* level = LevelDataManager::Instance().GetItem(wave);
    if (!level) {
        engine::Log::Warning("MonsterSystem: no LevelData for wave {}, monster {} is skipped", wave,
                             id);
        return nullptr;
    }
    engine::GameObject* node = GetNode(record->Prefab);
    auto* monster = node ? node->GetComponent<Monster>() : nullptr;
    if (!monster) {
        engine::Log::Error("MonsterSystem: template \"{}{}\" gives no monster",
                           ResourcesManager::kRolePrefix, record->Prefab);
        if (node) engine::GameObject::Destroy(node);
        return nullptr;
    }
    monster->SetAttr(monster_attr(_loadNum++, *record, *level));
    if (auto* weapon = node->GetComponent<IWeapon>()) {
        weapon->SetHolder(node);
        monster->SetWeapon(weapon);
    } else {
        engine::Log::Warning("MonsterSystem: monster {} has no weapon", id);
    }
    AI* ai = node->AddComponent<AI>();
    ai->Init(monster);
    ai->SwitchState(std::make_shared<IdleState>(ai));
    _ais.emplace_back(ai);
    return monster;
}

engine::GameObject* MonsterSystem::GetNode(const std::string& name) {
    engine::GameObject* container = _container.Get();
    if (!container) {
        engine::Log::Error("MonsterSystem: no container, Init has not run");
        return nullptr;
    }
    const ResourcesManager::Template prefab =
        ResourcesManager::Instance().LoadPrefab(ResourcesManager::kRolePrefix + name);
    if (!prefab) return nullptr;
    engine::GameObject* node =
        engine::Templates::Instance().Instantiate(prefab, *prefab, container, false);
    if (node) node->transform().SetLocalPosition(engine::Vector3::zero());
    return node;
}

void MonsterSystem::Excute() {
    // Listening starts before any monster moves, since an action may end inside SwitchState and
    // its report would otherwise be missed.
    if (!_listeningActEnd) {
        EventManager::Instance().AddListener(MessageType::LOCAL_MONSTER_ACTEND,
                                             act_end_listener(this));
        _listeningActEnd = true;
    }
    // Counted before any monster starts: a monster may end its action inside SwitchState.
    std::vector<engine::Ref<AI>> living;
    for (const engine::Ref<AI>& ai : _ais) {
        if (is_living(ai.Get())) living.push_back(ai);
    }
    _memberNum = static_cast<int>(living.size());
    engine::Log::Info(">>> totalNum{}", _memberNum);
    // The loop runs over the separate list: a death during a move can erase from _ais through
    // ReturnObject, which would break a loop over it. Each reference is checked again for the same
    // reason.
    for (const engine::Ref<AI>& each : living) {
        if (AI* ai = each.Get()) ai->SwitchState(std::make_shared<MoveState>(ai));
    }
    EventManager::Instance().SendMessage(MessageType::LOCAL_ALLHPWIDGET_STATUS,
                                         MessageData{std::any(false)});
}

void MonsterSystem::listener_action_finish(const MessageData&) {
    _memberNum -= 1;
    engine::Log::Info(">>> _memberNum{}", _memberNum);
    if (_memberNum > 0) return;
    // The listener goes before the message is sent. A receiver may call Excute again at once, and
    // removing afterwards would take away the listener of that new phase.
    stop_listening_act_end();
    EventManager::Instance().SendMessage(MessageType::LOCAL_END_ACTION);
}

std::vector<Monster*> MonsterSystem::GetMonsters() const {
    std::vector<Monster*> monsters;
    for (const engine::Ref<AI>& ai : _ais) {
        if (Monster* monster = ai ? ai->GetMonster() : nullptr) monsters.push_back(monster);
    }
    return monsters;
}

void MonsterSystem::on_listener_dead(const MessageData& data) {
    // any_cast needs the exact type, so a message holding a pointer of another type, such as
    // Monster*, is reported as an error like an empty one.
    engine::GameObject* const* node =
        data.empty() ? nullptr : std::any_cast<engine::GameObject*>(&data[0]);
    if (!node || !*node) {
        engine::Log::Error("MonsterSystem: LOCAL_MONSTER_DEAD carries no scene object");
        return;
    }
    ReturnObject(*node);
}

void MonsterSystem::ReturnObject(engine::GameObject* node) {
    if (!node) return;
    const auto it = std::find_if(_ais.begin(), _ais.end(), [node](const engine::Ref<AI>& ai) {
        return ai && &ai->gameObject() == node;
    });
    if (it == _ais.end()) {
        engine::Log::Warning("MonsterSystem: '{}' is none of this battle's monsters", node->name());
        return;
    }
    // The reference is copied first because erase invalidates the iterator. The entry is gone
    // before the AI is released, so a nested call for the same node finds nothing and ends with
    // the warning instead of releasing it twice.
    const engine::Ref<AI> ai = *it;
    _ais.erase(it);
    ai->OnRelease();
    engine::GameObject::Destroy(node);
}

void MonsterSystem::OnRelease() {
    // ReturnObject erases from _ais, so the loop walks a copy, newest monster first. Entries whose
    // AI has already vanished are skipped and go with the clear below.
    const std::vector<engine::Ref<AI>> all = _ais;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        AI* ai = it->Get();
        if (!ai) continue;
        if (Monster* monster = ai->GetMonster()) monster->OnRelease();
        ReturnObject(&ai->gameObject());
    }
    _ais.clear();
    StopListening();
}

void MonsterSystem::AbortPhase() {
    // Reports that arrive after this are no longer heard, so they cannot push the count below 0 or
    // send LOCAL_END_ACTION.
    stop_listening_act_end();
    _memberNum = 0;
}

void MonsterSystem::StopListening() {
    AbortPhase();
    if (!_listeningDead) return;
    EventManager::Instance().RemoveListener(MessageType::LOCAL_MONSTER_DEAD, dead_listener(this));
    _listeningDead = false;
}

int MonsterSystem::ApplyBonus(float bonus, int base) {
    const float scaled = (bonus + 1.0f) * static_cast<float>(base);
    return DamageSystem::Ceil(scaled);
}

std::vector<Coordinate> MonsterSystem::ParseOffsets(const std::string& text) {
    std::vector<Coordinate> offsets;
    for (const auto& [x, y] : TzTools::GetPointListByStr(text))
        offsets.emplace_back(x, y);
    return offsets;
}

void MonsterSystem::stop_listening_act_end() {
    // The flag makes repeated calls harmless, which matters because a finished phase, AbortPhase
    // and the destructor all come through here. IsPhaseRunning reports the same flag.
    if (!_listeningActEnd) return;
    EventManager::Instance().RemoveListener(MessageType::LOCAL_MONSTER_ACTEND,
                                            act_end_listener(this));
    _listeningActEnd = false;
}

}  // namespace Tezmo
