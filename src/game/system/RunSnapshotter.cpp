#include "game/system/RunSnapshotter.h"

#include <any>

#include "common/MessageType.h"
#include "config/TableChecksum.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/CheckerBoard.h"
#include "game/GameEnums.h"
#include "game/Lattice.h"
#include "game/Piece.h"
#include "game/role/ArmorWidget.h"
#include "game/role/Monster.h"
#include "game/role/MonsterAttr.h"
#include "game/role/Skill/NormalBuff.h"
#include "game/role/SuperMan.h"
#include "game/sub/Locator.h"
#include "game/system/GrowupSystem.h"
#include "game/system/MonsterSystem.h"
#include "game/system/RefereeSystem.h"
#include "game/system/RunReporter.h"
#include "game/system/StrengthSystem.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

RunSnapshot::Attr read_attr(const IAttr& attr) {
    return {attr.Hp, attr.MaxHp, attr.Atk, attr.Armor, attr.CritiDamage, attr.CritiPer};
}

void write_attr(IAttr& attr, const RunSnapshot::Attr& state) {
    attr.Hp = state.hp;
    attr.MaxHp = state.maxHp;
    attr.Atk = state.atk;
    attr.Armor = state.armor;
    attr.CritiDamage = state.critiDamage;
    attr.CritiPer = state.critiPer;
}

std::optional<RunSnapshot::Shield> read_shield(const engine::GameObject& actor) {
    const auto* shield = actor.GetComponent<ArmorWidget>();
    if (!shield || shield->Times() <= 0) return std::nullopt;
    return RunSnapshot::Shield{shield->Armor, shield->Times()};
}

void write_shield(engine::GameObject& actor, const std::optional<RunSnapshot::Shield>& state) {
    if (!state) return;
    auto* shield = actor.GetComponent<ArmorWidget>();
    if (!shield) shield = actor.AddComponent<ArmorWidget>();
    shield->Armor = state->armor;
    shield->SetTimes(state->times);
}

bool read_hero(const SuperMan& hero, RunSnapshot::Hero& state) {
    const auto* locator = hero.GetComponent<Locator>();
    const auto* growth = hero.GetComponent<GrowupSystem>();
    const StrengthSystem* strengths = growth ? growth->StrengthSystem() : nullptr;
    if (!locator || locator->X() < 0 || !hero.Attr() || !strengths) return false;
    state.row = locator->X();
    state.col = locator->Y();
    state.yaw = hero.Yaw();
    state.attr = read_attr(*hero.Attr());
    state.shield = read_shield(hero.gameObject());
    state.level = growth->Level();
    state.exp = growth->Exp();
    state.grants = strengths->Grants();
    const auto& buffs = strengths->GetBuffs();
    const auto& grants = strengths->BuffGrants();
    for (size_t i = 0; i < buffs.size() && i < grants.size(); ++i) {
        if (const auto* buff = dynamic_cast<const NormalBuff*>(buffs[i].get()))
            state.buffs.push_back({grants[i], buff->Wave});
    }
    return true;
}

std::optional<RunSnapshot::Monster> read_monster(const Monster& monster) {
    const MonsterAttr* attr = monster.MonsterAttr();
    const auto* locator = monster.GetComponent<Locator>();
    if (!attr || attr->IsDead || !locator || locator->X() < 0) return std::nullopt;
    RunSnapshot::Monster state;
    state.id = attr->Id;
    state.onlyId = attr->OnlyId;
    state.row = locator->X();
    state.col = locator->Y();
    state.yaw = monster.Yaw();
    state.attr = read_attr(*attr);
    state.shield = read_shield(monster.gameObject());
    return state;
}

std::vector<int> read_bricks(const CheckerBoard& board) {
    std::vector<int> bricks;
    for (int r = 0; r < RunSnapshot::Rows; ++r) {
        for (int c = 0; c < RunSnapshot::Cols; ++c) {
            const Lattice* cell = board.GetLattice(r, c);
            const engine::GameObject* top = cell ? cell->Peek() : nullptr;
            const Piece* piece = top ? top->GetComponent<Piece>() : nullptr;
            const bool coloured = piece && piece->GetColorType() != ColorType::None;
            bricks.push_back(coloured ? static_cast<int>(piece->GetColorType())
                                      : RunSnapshot::NoBrick);
        }
    }
    return bricks;
}

}  // namespace

std::optional<RunSnapshot> RunSnapshotter::Capture(const RefereeSystem& referee) {
    const SuperMan* hero = referee.GetSuperMan();
    const CheckerBoard* board = referee.GetCheckerBoard();
    const MonsterSystem* monsters = referee.GetMonsterSystem();
    if (!hero || !board || !monsters) return std::nullopt;
    if (board->Row() != RunSnapshot::Rows || board->Col() != RunSnapshot::Cols) return std::nullopt;
    RunSnapshot snapshot;
    if (!read_hero(*hero, snapshot.hero)) return std::nullopt;
    snapshot.serial = RefereeSystem::Serial;
    snapshot.tables = TableChecksum::OfPlayTables();
    snapshot.wave = RefereeSystem::Wave;
    snapshot.round = referee.Round();
    // A coin in flight lands in the running game; a continued run must have its gold too.
    snapshot.gold = referee.GoldWithCoinsInFlight();
    snapshot.reliveTime = referee.ReliveTime();
    for (const Monster* monster : monsters->GetMonsters()) {
        if (auto state = read_monster(*monster)) snapshot.monsters.push_back(*state);
    }
    snapshot.monstersMade = monsters->LoadNum();
    snapshot.bricks = read_bricks(*board);
    snapshot.random = engine::Random::SaveState();
    snapshot.report = RunReporter::Instance().Current();
    return snapshot;
}

void RunSnapshotter::RestoreHero(SuperMan& hero, const RunSnapshot::Hero& state) {
    auto* growth = hero.GetComponent<GrowupSystem>();
    if (StrengthSystem* strengths = growth ? growth->StrengthSystem() : nullptr) {
        std::vector<std::pair<int, int>> buffs;
        for (const RunSnapshot::Buff& buff : state.buffs)
            buffs.emplace_back(buff.grant, buff.waves);
        strengths->Restore(state.grants, buffs);
    }
    if (growth) growth->Restore(state.level, state.exp);
    if (IAttr* attr = hero.Attr()) write_attr(*attr, state.attr);
    write_shield(hero.gameObject(), state.shield);
    hero.FaceYaw(state.yaw);
    EventManager::Instance().SendMessage(MessageType::LOCAL_HP_UPDATE,
                                         MessageData{std::any(state.attr.hp)});
    if (state.shield) {
        EventManager::Instance().SendMessage(
            MessageType::LOCAL_ATTR_UPDATE,
            MessageData{Attribute::Armor, static_cast<float>(state.shield->armor), false});
    }
}

void RunSnapshotter::RestoreMonster(Monster& monster, const RunSnapshot::Monster& state) {
    if (IAttr* attr = monster.Attr()) write_attr(*attr, state.attr);
    write_shield(monster.gameObject(), state.shield);
    monster.FaceYaw(state.yaw);
}

}  // namespace Tezmo
