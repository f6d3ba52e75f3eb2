/*
 * Picks the goal of a walk and lays a route to it. The footholds are first narrowed to those where
 * the monster fits now, the nearest is chosen by world distance, and Path then goes along rows and
 * columns without seeking a way round obstacles.
 */
#include "game/role/AI/WalkPlanner.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/role/AI/Placement.h"

namespace Tezmo {

std::optional<Coordinate> WalkPlanner::Nearest(const std::vector<Candidate>& candidates,
                                               engine::Vector3 from) {
    std::optional<Coordinate> best;
    float bestDistance = kFarAway;
    for (const Candidate& candidate : candidates) {
        const float distance = engine::Vector3::Distance(candidate.position, from);
        // With a best of 2.0, a distance of 1.99995 does not replace it, but 1.9 does.
        if (distance < bestDistance - kTieTolerance) {
            bestDistance = distance;
            best = candidate.cell;
        }
    }
    return best;
}

std::vector<WalkPlanner::Candidate> WalkPlanner::PlaceableFootholds(
    const CheckerBoard& board, const Placement& placement,
    const std::vector<Coordinate>& footholds) {
    std::vector<Candidate> candidates;
    for (const Coordinate& cell : footholds) {
        const Lattice* lattice = board.GetLattice(cell.X, cell.Y);
        if (!lattice || !placement.IsPlaceable(cell.X, cell.Y)) continue;
        candidates.push_back({cell, lattice->transform().position()});
    }
    return candidates;
}

std::vector<Coordinate> WalkPlanner::Path(const CheckerBoard& board, const Placement& placement,
                                          Coordinate from, Coordinate to) {
    std::vector<Coordinate> path;
    int row = from.X;
    int col = from.Y;
    const int dr = to.X - row;
    const int rowStep = dr > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(dr); ++i) {
        row += rowStep;
        if (!board.GetLattice(row, col)) continue;
        // The row stays on the blocked one, and the column part runs along it: from (2, 2) to (5,
        // 4) with (4, 2) blocked, the path is (3, 2), (4, 3), (4, 4).
        if (!placement.IsPlaceable(row, col)) break;
        path.emplace_back(row, col);
    }
    const int dc = to.Y - col;
    const int colStep = dc > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(dc); ++i) {
        col += colStep;
        if (!board.GetLattice(row, col)) continue;
        if (!placement.IsPlaceable(row, col)) break;
        path.emplace_back(row, col);
    }
    return path;
}

}  // namespace Tezmo
