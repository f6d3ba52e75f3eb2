#include "game/system/ManSystem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/Saturating.h"
#include "config/HeroDataManager.h"
#include "config/UpgradeDataManager.h"
#include "data/PlayerProxy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "game/role/HeroAttr.h"
#include "game/role/SuperMan.h"
#include "game/system/GrowupSystem.h"
#include "manager/GameFacade.h"
#include "third/ResourcesManager.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::HeroData;
using Framework::Scripts::Table::Data::HeroDataManager;
using Framework::Scripts::Table::Data::UpgradeData;
using Framework::Scripts::Table::Data::UpgradeDataManager;

int bonus_of(const std::map<Attribute, int>& bonuses, Attribute attribute) {
    // A lookup with find leaves the const map untouched and lets an attribute without an entry
    // count as 0.
    const auto it = bonuses.find(attribute);
    return it == bonuses.end() ? 0 : it->second;
}

std::shared_ptr<HeroAttr> hero_attr(int heroId, const HeroData& record,
                                    const std::map<Attribute, int>& bonuses) {
    auto attr = std::make_shared<HeroAttr>();
    attr->OnlyId = heroId;
    attr->Id = heroId;
    attr->RoleType = RoleType::Hero;
    attr->Hp = Saturating::Add(record.Hp, bonus_of(bonuses, Attribute::Health));
    attr->MaxHp = attr->Hp;
    attr->Atk = Saturating::Add(record.Attack, bonus_of(bonuses, Attribute::Attack));
    attr->Armor = Saturating::Add(record.Armor, bonus_of(bonuses, Attribute::Armor));
    attr->CritiDamage = record.CritiacalStrikeDamage;
    attr->CritiPer = record.CritiacalStrikeChange;
    attr->Camp = 1;
    return attr;
}

}  // namespace

ManSystem::~ManSystem() = default;

void ManSystem::Init() {
    engine::GameObject* container = engine::GameObject::Create(ContainerName);
    container->transform().SetLocalPosition({0.0f, 0.0f, 8.0f});
    container->transform().SetLocalScale(engine::Vector3::one());
    // This replaces the reference without destroying a container from an earlier Init, so
    // OnRelease belongs between two calls.
    _container = container;
}

SuperMan* ManSystem::GetSuperMan(int heroId) {
    const HeroData* record = HeroDataManager::Instance().GetItem(HeroRecordId);
    if (!record) {
        engine::Log::Error("ManSystem: no HeroData record {}, no hero", HeroRecordId);
        return nullptr;
    }
    engine::GameObject* container = _container.Get();
    if (!container) {
        engine::Log::Error("ManSystem: no container, Init has not run");
        return nullptr;
    }
    const ResourcesManager::Template prefab =
        ResourcesManager::Instance().LoadPrefab(ResourcesManager::kRolePrefix + record->Prefab);
    engine::GameObject* node =
        prefab ? engine::Templates::Instance().Instantiate(prefab, *prefab, container, false)
               : nullptr;
    auto* hero = node ? node->GetComponent<SuperMan>() : nullptr;
    if (!hero) {
        engine::Log::Error("ManSystem: template \"{}{}\" gives no hero",
                           ResourcesManager::kRolePrefix, record->Prefab);
        if (node) engine::GameObject::Destroy(node);
        return nullptr;
    }
    node->transform().SetLocalPosition(engine::Vector3::zero());
    hero->SetAttr(hero_attr(heroId, *record, UpgradeBonuses(upgrade_id())));
    if (auto* growup = node->GetComponent<GrowupSystem>()) {
        hero->SetStrengthSys(growup->StrengthSystem());
    } else {
        engine::Log::Warning("ManSystem: the hero has no GrowupSystem, so no strengths");
    }
    return hero;
}

void ManSystem::OnRelease() {
    if (engine::GameObject* container = _container.Get()) engine::GameObject::Destroy(container);
    _container = nullptr;
}

std::map<Attribute, int> ManSystem::UpgradeBonuses(int upgradeId) {
    std::map<Attribute, int> bonuses{
        {Attribute::Attack, 0}, {Attribute::Armor, 0}, {Attribute::Health, 0}};
    const std::vector<UpgradeData>& records = UpgradeDataManager::Instance().GetAllItem();
    const size_t count = std::min(static_cast<size_t>(std::max(upgradeId, 0)), records.size());
    for (size_t i = 0; i < count; ++i) {
        int& bonus = bonuses[static_cast<Attribute>(records[i].Item)];
        bonus = Saturating::Add(bonus, records[i].Value);
    }
    return bonuses;
}

int ManSystem::upgrade_id() {
    const auto proxy = std::dynamic_pointer_cast<PlayerProxy>(
        GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME));
    if (!proxy) {
        engine::Log::Error("ManSystem: no {}, the hero has no upgrades", PlayerProxy::NAME);
        // With 0, UpgradeBonuses takes no records, so the hero is still built, with the plain
        // values of his record.
        return 0;
    }
    return proxy->UpgradeId();
}

}  // namespace Tezmo
