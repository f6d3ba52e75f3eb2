#include "ChainPlanner.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace host {

namespace {

using CellList = std::vector<std::pair<int, int>>;

bool contains(const CellList& cells, int row, int col) {
    return std::find(cells.begin(), cells.end(), std::pair{row, col}) != cells.end();
}

}  // namespace

struct ChainPlanner::Search {
    const ChainPlanner& planner;
    const BoardSnapshot& board;
    CellList chain;
    Plan best;
    int visits = 0;

    void Grow(int row, int col, int colour) {
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if (visits >= kMaxVisits) return;
                Visit(row + dr, col + dc, colour);
            }
        }
    }

    void Visit(int row, int col, int colour) {
        if (!board.Inside(row, col) || contains(chain, row, col)) return;
        const BoardSnapshot::Cell& cell = board.At(row, col);
        if (!cell.exists || !cell.linkable || cell.hero) return;
        if (cell.colour >= 0 && colour >= 0 && cell.colour != colour) return;
        ++visits;
        chain.emplace_back(row, col);
        const double score = planner.Score(board, chain);
        if (best.cells.empty() || score > best.score) best = {chain, score};
        if (static_cast<int>(chain.size()) < kMaxLength)
            Grow(row, col, colour >= 0 ? colour : cell.colour);
        chain.pop_back();
    }
};

ChainPlanner::Plan ChainPlanner::Best(const BoardSnapshot& board) const {
    Search search{*this, board, {}, {}, 0};
    search.Grow(board.heroRow, board.heroCol, -1);
    return search.best;
}

double ChainPlanner::Score(const BoardSnapshot& board, const CellList& cells) const {
    const double combo = 1.0 + 0.1 * static_cast<double>(cells.size());
    std::map<int, int> hpLeft;
    double damage = 0.0;
    for (const auto& [row, col] : cells) {
        const BoardSnapshot::Cell& cell = board.At(row, col);
        if (cell.monster < 0) continue;
        auto [entry, fresh] = hpLeft.try_emplace(cell.monster, cell.hp);
        if (entry->second <= 0) continue;
        const double blow = std::max(1.0, std::ceil(board.heroAtk * combo) - cell.armor);
        damage += std::min<double>(blow, entry->second);
        entry->second -= static_cast<int>(blow);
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
            const auto left = hpLeft.find(near.monster);
            if (left == hpLeft.end() || left->second > 0) ++threats;
        }
    }
    return 60.0 * kills + 2.0 * damage + 1.5 * static_cast<double>(cells.size()) +
           (threats > 0 ? 8.0 : 0.0) - 3.0 * std::max(0, threats - 1);
}

}  // namespace host
