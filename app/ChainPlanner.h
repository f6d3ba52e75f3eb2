#pragma once

#include <utility>
#include <vector>

#include "BoardSnapshot.h"

namespace host {

// Finds a good chain for the hero by a bounded depth-first search under the link rules:
// neighbouring cells (diagonals too), bricks of one colour, monsters of any kind. A chain
// scores for the monsters it kills and the damage it deals, a little for its length (the
// combo), and loses for ending among monsters that will strike back.
class ChainPlanner {
public:
    struct Plan {
        std::vector<std::pair<int, int>> cells;
        double score = 0.0;
    };

    static constexpr int kMaxLength = 14;
    static constexpr int kMaxVisits = 40000;

    // The best chain; empty when the hero has no neighbour he can link.
    Plan Best(const BoardSnapshot& board) const;
    double Score(const BoardSnapshot& board, const std::vector<std::pair<int, int>>& cells) const;

private:
    struct Search;
    // Score with a caller's scratch list of hit points left per monster.
    double score(const BoardSnapshot& board, const std::vector<std::pair<int, int>>& cells,
                 std::vector<std::pair<int, int>>& hpLeft) const;
};

}  // namespace host
