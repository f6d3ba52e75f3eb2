/*
 * Drops one bullet on each board cell of the holder's attack range. Attack refreshes the attribute
 * record, turns the range into cells through GetPattern and hands each cell to bombard, which
 * rolls the blow at once and starts a short fall. The strike comes later, in land, which compares
 * the cell with what stood there at firing. Whatever the callback needs is therefore captured by
 * handle or by value and not read from the weapon again.
 */
#include "game/role/Weapon/Firepower.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/role/Man.h"
#include "game/role/ManBody.h"
#include "game/role/Monster.h"
#include "game/role/Weapon/BulletComponent.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/role/Weapon/PerBullet.h"
#include "game/sub/Locator.h"
#include "game/system/DamageSystem.h"
#include "game/system/EffectSystem.h"

namespace Tezmo {

// From anchor (3, 4) the offset (1, 2) gives cell (4, 6) when facing Left or Right and (5, 5)
// otherwise.
std::vector<Lattice*> Firepower::GetPattern(const CheckerBoard& board, Diretion facing, int row,
                                            int col, const std::vector<Coordinate>& attackRange) {
    const bool sideways = facing == Diretion::Left || facing == Diretion::Right;
    std::vector<Lattice*> cells;
    for (const Coordinate& offset : attackRange) {
        Lattice* cell = sideways ? board.GetLattice(row + offset.X, col + offset.Y)
                                 : board.GetLattice(row + offset.Y, col + offset.X);
        if (cell) cells.push_back(cell);
    }
    return cells;
}

void Firepower::Attack() {
    if (!_checkerBoard) _checkerBoard = find_board();
    engine::GameObject* holder = m_Holder.Get();
    const Man* man = holder ? holder->GetComponent<Man>() : nullptr;
    // Shared ownership keeps the record alive for bombard, which reads it for every cell.
    _attr = man ? man->shared_attr() : nullptr;
    // The flash comes before the checks below, so it shows even when no bullet can be dropped.
    if (const ManBody* body = holder ? holder->GetComponent<ManBody>() : nullptr) {
        show_flash(body->Body(), kFlashName);
    }
    const auto* monster = holder ? holder->GetComponent<Monster>() : nullptr;
    const auto* locator = holder ? holder->GetComponent<Locator>() : nullptr;
    const MonsterAttr* attr = monster ? monster->MonsterAttr() : nullptr;
    CheckerBoard* board = _checkerBoard.Get();
    if (!attr || !locator || !locator->IsEnable() || !board) return;
    const auto cells =
        GetPattern(*board, monster->GetToward(), locator->X(), locator->Y(), attr->AttackRange);
    for (Lattice* cell : cells)
        bombard(*cell);
}

// The board the holder stands on wins over a search of the world, which is only the fallback.
CheckerBoard* Firepower::find_board() const {
    const engine::GameObject* holder = m_Holder.Get();
    const auto* locator = holder ? holder->GetComponent<Locator>() : nullptr;
    if (CheckerBoard* board = locator ? locator->GetCheckerBoard() : nullptr) return board;
    return engine::World::Instance().FindObjectOfType<CheckerBoard>();
}

// The top object is not checked here: with a null one the hit effect is still placed on arrival,
// but land strikes nothing.
void Firepower::bombard(Lattice& cell) {
    engine::GameObject* top = cell.Peek();
    const DamageSystem::Blow blow =
        DamageSystem::MonsterStrike(*_attr, holder_combo(), DamageSystem::GetArmorOf(top));
    auto* bullet = BulletComponent::On<PerBullet>(EffectSystem::Instance().GetMonsterLBullect4());
    if (!bullet) return;
    bullet->SetAttr(m_Holder.Get(), top, 1);
    bullet->SetDamage(blow.Damage, blow.IsCriti, 1.0f);
    const engine::Vector3 at = cell.transform().position();
    const engine::Vector3 end = BulletFlight::AtEffectDepth(at);
    const engine::Vector3 start =
        BulletFlight::AtEffectDepth(at + engine::Vector3{0.0f, kDropHeight, 0.0f});
    const engine::Ref<Lattice> target = &cell;
    const engine::Ref<engine::GameObject> aimed = top;
    const engine::Ref<PerBullet> shot = bullet;
    // The camp is copied because the next Attack replaces _attr, while this bullet must keep the
    // camp it was fired with.
    const int camp = _attr->Camp;
    BulletFlight::Fly(&bullet->gameObject(), start, end, kFlight, [target, aimed, shot, end, camp] {
        BulletFlight::Place(EffectSystem::Instance().GetMonsterLHit4(), end);
        land(target.Get(), aimed, shot, camp);
    });
}

void Firepower::land(Lattice* cell, const engine::Ref<engine::GameObject>& top,
                     const engine::Ref<PerBullet>& bullet, int camp) {
    engine::GameObject* aimed = top.Get();
    PerBullet* shot = bullet.Get();
    if (!aimed || !shot || !cell) return;
    // Something else has come onto the cell (or the brick went back to its pool and came out
    // elsewhere): the drop was meant for what stood there.
    if (cell->Peek() != aimed) return;
    const Man* actor = aimed->GetComponent<Man>();
    // A top without a Man component, or without a record, has no camp to compare and goes on to be
    // struck.
    if (actor && actor->Attr() && actor->Attr()->Camp == camp) return;
    shot->Attack();
}

}  // namespace Tezmo
