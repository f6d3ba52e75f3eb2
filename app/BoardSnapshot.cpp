#include "BoardSnapshot.h"

#include "GameDriver.h"
#include "engine/core/GameObject.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/role/Monster.h"
#include "game/role/MonsterAttr.h"
#include "game/role/SuperMan.h"
#include "game/sub/ColorTag.h"
#include "game/sub/Locator.h"
#include "game/sub/TagSub.h"

namespace host {

namespace {

void read_top(engine::GameObject& top, BoardSnapshot::Cell& cell) {
    // The hero's cell stops here, so it stays unlinkable, colourless and without a monster.
    if (top.GetComponent<Tezmo::SuperMan>()) {
        cell.hero = true;
        return;
    }
    const auto* tag = top.GetComponent<Tezmo::TagSub>();
    cell.linkable = tag && tag->IsOperator();
    if (const auto* colour = top.GetComponent<Tezmo::ColorTag>())
        cell.colour = static_cast<int>(colour->GetColorType());
    const auto* monster = top.GetComponent<Tezmo::Monster>();
    const Tezmo::MonsterAttr* attr = monster ? monster->MonsterAttr() : nullptr;
    // A dead monster leaves the id at -1, so ChainPlanner does not count it as a target or a
    // threat.
    if (!attr || attr->IsDead) return;
    cell.monster = attr->OnlyId;
    cell.hp = attr->Hp;
    cell.armor = attr->Armor;
}

}  // namespace

BoardSnapshot ReadBoardSnapshot() {
    BoardSnapshot snapshot;
    Tezmo::CheckerBoard* board = GameDriver::Board();
    Tezmo::SuperMan* hero = GameDriver::Hero();
    // With zero rows Inside is false everywhere, and ChainPlanner::Best answers with an empty
    // plan.
    if (!board || !hero) return snapshot;
    snapshot.rows = board->Row();
    snapshot.cols = board->Col();
    // Must precede the loop, because At indexes the vector directly.
    snapshot.cells.resize(static_cast<size_t>(snapshot.rows * snapshot.cols));
    for (int row = 0; row < snapshot.rows; ++row) {
        for (int col = 0; col < snapshot.cols; ++col) {
            BoardSnapshot::Cell& cell = snapshot.At(row, col);
            Tezmo::Lattice* lattice = board->GetLattice(row, col);
            cell.exists = lattice != nullptr;
            if (!lattice) continue;
            if (engine::GameObject* top = lattice->Peek()) read_top(*top, cell);
            if (cell.hero) {
                snapshot.heroRow = row;
                snapshot.heroCol = col;
            }
        }
    }
    if (const Tezmo::HeroAttr* attr = hero->HeroAttr()) snapshot.heroAtk = attr->Atk;
    return snapshot;
}

std::string BoardText(const BoardSnapshot& board) {
    std::string text;
    for (int row = 0; row < board.rows; ++row) {
        if (row > 0) text += '/';
        for (int col = 0; col < board.cols; ++col) {
            const BoardSnapshot::Cell& cell = board.At(row, col);
            if (cell.hero) {
                text += 'H';
            } else if (cell.monster >= 0) {
                text += 'M';
            } else if (cell.colour >= 0 && cell.colour <= 9) {
                text += static_cast<char>('0' + cell.colour);
            } else {
                text += cell.colour >= 0 ? '?' : '.';
            }
        }
    }
    return text;
}

}  // namespace host
