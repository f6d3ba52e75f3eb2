#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/Coordinate.h"

namespace Tezmo {

class CheckerBoard;
class Placement;

// Plans a monster's walk: which foothold it heads for and the cells it steps on.
class WalkPlanner {
public:
    static constexpr float kFarAway = 999999.0f;
    static constexpr float kTieTolerance = 1e-4f;

    // A cell (row, col) and where it lies in the world.
    struct Candidate {
        Coordinate cell;
        engine::Vector3 position;
    };

    // The candidate nearest to `from` in three dimensions; an equally near later one does not
    // replace an earlier one. Distances closer than kTieTolerance count as equal: mirror-like
    // cells of the board differ only by rounding. Nothing when the list is empty.
    static std::optional<Coordinate> Nearest(const std::vector<Candidate>& candidates,
                                             engine::Vector3 from);
    // The placeable footholds with their cells' world positions, in foothold order.
    static std::vector<Candidate> PlaceableFootholds(const CheckerBoard& board,
                                                     const Placement& placement,
                                                     const std::vector<Coordinate>& footholds);
    // The cells from `from` toward `to`, rows first, then columns. Cells off the board are
    // skipped; a blocked cell ends the row part on the row it reached (so the next cell may lie
    // diagonally) and ends the column part, and with it the path.
    static std::vector<Coordinate> Path(const CheckerBoard& board, const Placement& placement,
                                        Coordinate from, Coordinate to);
};

}  // namespace Tezmo
