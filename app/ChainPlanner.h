#pragma once

#include <utility>
#include <vector>

#include "BoardSnapshot.h"

namespace host {

// Finds a good chain for the hero by a bounded depth-first search under the link rules:
// neighbouring cells (diagonals too), bricks of one colour, monsters of any kind. A chain
// scores for the monsters it kills and the damage it deals, a little for its length (the
// combo), and loses for ending among monsters that will strike back.
//
// The search looks at the first kMaxVisits chains in a fixed order (neighbours row by row,
// column by column) and keeps the first one with the highest Score.
class ChainPlanner {
public:
    struct Plan {
        std::vector<std::pair<int, int>> cells;
        double score = 0.0;
    };

    static constexpr int kMaxLength = 14;
    static constexpr int kMaxVisits = 10000;

    // The best chain; empty when the hero has no neighbour he can link.
    Plan Best(const BoardSnapshot& board) const;
    double Score(const BoardSnapshot& board, const std::vector<std::pair<int, int>>& cells) const;

private:
    class Search;
};

}  // namespace host
