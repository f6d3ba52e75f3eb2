#include "ChainPlanner.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

using CellList = std::vector<std::pair<int, int>>;

// Hit points left per monster the chain touches, in the order it touches them. A chain holds
// at most a handful of monsters, so a flat list beats a tree here.
using HpLeft = std::vector<std::pair<int, int>>;

int* find_hp(HpLeft& hpLeft, int monster) {
    for (auto& [id, hp] : hpLeft) {
        if (id == monster) return &hp;
    }
    return nullptr;
}

}  // namespace

struct ChainPlanner::Search {
    Search(const ChainPlanner& planner, const BoardSnapshot& board)
        : planner(planner), board(board), inChain(board.cells.size(), 0) {}

    const ChainPlanner& planner;
    const BoardSnapshot& board;
    CellList chain;
    Plan best;
    int visits = 0;
    std::vector<char> inChain;  // by cell, row-major
    HpLeft hpLeft;              // reused by every score of the search

    void Grow(int row, int col, int colour) {
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if (visits >= kMaxVisits) return;
                Visit(row + dr, col + dc, colour);
            }
        }
    }

    void Visit(int row, int col, int colour) {
        if (!board.Inside(row, col) || inChain[row * board.cols + col]) return;
        const BoardSnapshot::Cell& cell = board.At(row, col);
        if (!cell.exists || !cell.linkable || cell.hero) return;
        if (cell.colour >= 0 && colour >= 0 && cell.colour != colour) return;
        ++visits;
        chain.emplace_back(row, col);
        inChain[row * board.cols + col] = 1;
        const double score = planner.score(board, chain, hpLeft);
        if (best.cells.empty() || score > best.score) best = {chain, score};
        if (static_cast<int>(chain.size()) < kMaxLength)
            Grow(row, col, colour >= 0 ? colour : cell.colour);
        chain.pop_back();
        inChain[row * board.cols + col] = 0;
    }
};

ChainPlanner::Plan ChainPlanner::Best(const BoardSnapshot& board) const {
    Search search(*this, board);
    search.Grow(board.heroRow, board.heroCol, -1);
    return search.best;
}

double ChainPlanner::Score(const BoardSnapshot& board, const CellList& cells) const {
    HpLeft hpLeft;
    return score(board, cells, hpLeft);
}

double ChainPlanner::score(const BoardSnapshot& board, const CellList& cells,
                           std::vector<std::pair<int, int>>& hpLeft) const {
    const double combo = 1.0 + 0.1 * static_cast<double>(cells.size());
    hpLeft.clear();
    double damage = 0.0;
    for (const auto& [row, col] : cells) {
        const BoardSnapshot::Cell& cell = board.At(row, col);
        if (cell.monster < 0) continue;
        int* found = find_hp(hpLeft, cell.monster);
        if (!found) found = &hpLeft.emplace_back(cell.monster, cell.hp).second;
        int& left = *found;
        if (left <= 0) continue;
        const double blow = std::max(1.0, std::ceil(board.heroAtk * combo) - cell.armor);
        damage += std::min<double>(blow, left);
        left -= static_cast<int>(blow);
    }
    int kills = 0;
    for (const auto& [monster, hp] : hpLeft)
        kills += hp <= 0 ? 1 : 0;

    // Living monsters next to the end strike back next turn; one in reach takes the hero's
    // normal attack after the walk.
    const auto [endRow, endCol] = cells.back();
    int threats = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (!board.Inside(endRow + dr, endCol + dc)) continue;
            const BoardSnapshot::Cell& near = board.At(endRow + dr, endCol + dc);
            if (near.monster < 0) continue;
            const int* left = find_hp(hpLeft, near.monster);
            if (!left || *left > 0) ++threats;
        }
    }
    return 60.0 * kills + 2.0 * damage + 1.5 * static_cast<double>(cells.size()) +
           (threats > 0 ? 8.0 : 0.0) - 3.0 * std::max(0, threats - 1);
}

}  // namespace host
