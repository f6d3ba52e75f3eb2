#include "game/role/Skill/BlastChain.h"

#include "engine/core/World.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/role/ChainParam.h"
#include "game/role/IAttr.h"
#include "game/role/IHit.h"
#include "game/system/DamageSystem.h"
#include "game/system/EffectSystem.h"

namespace Tezmo {

namespace {

// Cells the board does not have are left out, so a blast at the edge is smaller: in a corner,
// strength 4 yields three cells, not five.
void add_cell(const CheckerBoard& board, int row, int col, std::vector<Lattice*>& cells) {
    if (Lattice* cell = board.GetLattice(row, col)) cells.push_back(cell);
}

}  // namespace

void BlastChain::EndChain(ChainParam& param) {
    if (!param.Target || !has_blow_attr(param.Attr)) return;
    _releaser = param.Attacker;
    _target = param.Target;
    _board = engine::World::Instance().FindObjectOfType<CheckerBoard>();
    const CheckerBoard* board = _board.Get();
    if (!board) return;
    // The cast drops the fraction: 4.9 counts as 4 and covers five cells.
    const int m = static_cast<int>(GetStrengthValue());
    const int damage = BlastDamage(param.Damage, param.Attr.CritiPer);
    for (Lattice* cell : BlastCells(*board, param.Coordinate, m))
        strike(*cell, damage);
}

std::vector<Lattice*> BlastChain::BlastCells(const CheckerBoard& board, Coordinate center, int m) {
    // X is the row and Y the column, in the order GetLattice takes them.
    const int x = center.X;
    const int y = center.Y;
    std::vector<Lattice*> cells;
    add_cell(board, x, y, cells);
    if (m == 4) {
        add_cell(board, x - 1, y, cells);
        add_cell(board, x, y - 1, cells);
        add_cell(board, x, y + 1, cells);
        add_cell(board, x + 1, y, cells);
    } else if (m == 8) {
        for (int row = x - 1; row <= x + 1; ++row) {
            for (int col = y - 1; col <= y + 1; ++col) {
                if (row != x || col != y) add_cell(board, row, col, cells);
            }
        }
    }
    return cells;
}

// critiPer is a fraction: 50 damage at 0.25 adds 12.5, rounded up to 13, for 63 in all.
int BlastChain::BlastDamage(int damage, float critiPer) {
    return damage + DamageSystem::Ceil(critiPer * static_cast<float>(damage));
}

bool BlastChain::has_blow_attr(const IAttr& attr) {
    // Bullets copy their shooter's record; senders without attributes leave it all zero.
    return attr.Id != 0 || attr.Hp != 0 || attr.Atk != 0 || attr.Armor != 0 ||
           attr.CritiDamage != 0.0f || attr.CritiPer != 0.0f;
}

void BlastChain::strike(Lattice& cell, int damage) {
    const engine::Vector3 at = cell.transform().position();
    if (engine::GameObject* effect = EffectSystem::Instance().GetHeroBlastBulletHit())
        effect->transform().SetPosition({at.x, at.y, kEffectZ});
    engine::GameObject* top = cell.Peek();
    if (!top || top == _releaser.Get()) return;
    if (auto* hit = top->GetComponent<IHit>())
        hit->Hit(DamageInfo(_releaser, damage, false, "chain:" + std::to_string(GetChainId())));
}

}  // namespace Tezmo
