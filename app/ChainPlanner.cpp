#include "ChainPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace host {

namespace {

using CellList = std::vector<std::pair<int, int>>;

// What the chain's total length makes of one blow on a cell with `armor`.
double blow_of(double strike, int armor) {
    return std::max(1.0, strike - armor);
}

double strike_of(int heroAtk, size_t length) {
    const double combo = 1.0 + 0.1 * static_cast<double>(length);
    return std::ceil(heroAtk * combo);
}

double score_of(int kills, double damage, size_t length, int threats) {
    return 60.0 * kills + 2.0 * damage + 1.5 * static_cast<double>(length) +
           (threats > 0 ? 8.0 : 0.0) - 3.0 * std::max(0, threats - 1);
}

}  // namespace

// The search keeps, for every monster the chain touches, how often and with which first hit
// points, so a chain's score costs a pass over the few monsters it touches instead of a pass
// over its cells. Every blow of a chain has the same strike (the combo counts the whole
// chain), and the blows on one monster stop counting once it is dead, so a monster's damage
// is min(sum of its blows, hit points).
class ChainPlanner::Search {
public:
    explicit Search(const BoardSnapshot& board) : _board(board) {
        prepare_cells();
        for (size_t length = 0; length <= kMaxLength; ++length)
            _strike[length] = strike_of(board.heroAtk, length);
    }

    Plan Run() {
        grow(_board.heroRow * _board.cols + _board.heroCol, -1);
        Plan plan;
        plan.score = _bestScore;
        for (int i = 0; i < _bestLength; ++i)
            plan.cells.emplace_back(_best[i] / _board.cols, _best[i] % _board.cols);
        return plan;
    }

private:
    struct Cell {
        bool open = false;  // can be linked at all: on the board, linkable, not the hero
        int colour = -1;
        int colourSlot = -1;  // dense index into _colours; -1 for no colour
        int monster = -1;     // dense index into _monsters
        int hp = 0;
        int armor = 0;
        // Cells that can join a chain after this one, in the search's order.
        std::array<int, 8> next{};
        int nextCount = 0;
        // Cells around this one (itself included) that hold a monster, for the threats.
        std::array<int, 9> around{};
        int aroundCount = 0;
    };
    struct Tally {
        int touches = 0;
        int hp = 0;             // from the first cell of it the chain touched
        bool evenArmor = true;  // every cell of it has `armor`
        int armor = 0;
        std::vector<int> armors;  // of the touched cells, when the armor is uneven
        bool alive = true;        // after the chain scored last
    };

    void prepare_cells() {
        const int rows = _board.rows;
        const int cols = _board.cols;
        _cells.resize(static_cast<size_t>(rows * cols));
        _inChain.assign(_cells.size(), 0);
        _touched.reserve(_cells.size());
        std::vector<int> ids;
        for (int at = 0; at < rows * cols; ++at) {
            const BoardSnapshot::Cell& source = _board.cells[at];
            Cell& cell = _cells[at];
            cell.open = source.exists && source.linkable && !source.hero;
            cell.colour = source.colour;
            cell.hp = source.hp;
            cell.armor = source.armor;
            if (source.monster < 0) continue;
            auto known = std::find(ids.begin(), ids.end(), source.monster);
            if (known == ids.end()) {
                ids.push_back(source.monster);
                _monsters.emplace_back().armor = source.armor;
                known = ids.end() - 1;
            }
            cell.monster = static_cast<int>(known - ids.begin());
            Tally& tally = _monsters[cell.monster];
            tally.evenArmor = tally.evenArmor && tally.armor == source.armor;
        }
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col)
                link_neighbours(row, col);
        }
        sort_neighbours_by_colour();
    }

    // For a chain of one colour, the neighbours of each cell it may go on to: those of that
    // colour and those of none, in the search's order. A chain without a colour yet takes them
    // all.
    void sort_neighbours_by_colour() {
        for (Cell& cell : _cells) {
            if (cell.colour < 0) continue;
            auto known = std::find(_colours.begin(), _colours.end(), cell.colour);
            if (known == _colours.end()) known = _colours.insert(_colours.end(), cell.colour);
            cell.colourSlot = static_cast<int>(known - _colours.begin());
        }
        _byColour.resize(_cells.size() * _colours.size());
        for (size_t at = 0; at < _cells.size(); ++at) {
            const Cell& cell = _cells[at];
            for (size_t slot = 0; slot < _colours.size(); ++slot) {
                Neighbours& allowed = _byColour[at * _colours.size() + slot];
                for (int i = 0; i < cell.nextCount; ++i) {
                    const int next = cell.next[i];
                    const int other = _cells[next].colourSlot;
                    if (other < 0 || other == static_cast<int>(slot))
                        allowed.cells[allowed.count++] = next;
                }
            }
        }
    }

    void link_neighbours(int row, int col) {
        Cell& cell = _cells[row * _board.cols + col];
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if (!_board.Inside(row + dr, col + dc)) continue;
                const int at = (row + dr) * _board.cols + col + dc;
                if (_cells[at].monster >= 0) cell.around[cell.aroundCount++] = at;
                if ((dr != 0 || dc != 0) && _cells[at].open) cell.next[cell.nextCount++] = at;
            }
        }
    }

    // Grows the chain, whose colour is `colourSlot` (-1 before it has one), from `from`.
    void grow(int from, int colourSlot) {
        const Cell& cell = _cells[from];
        const int* next = cell.next.data();
        int count = cell.nextCount;
        if (colourSlot >= 0) {
            const Neighbours& allowed = _byColour[from * _colours.size() + colourSlot];
            next = allowed.cells.data();
            count = allowed.count;
        }
        for (int i = 0; i < count; ++i) {
            if (_visits >= kMaxVisits) return;
            visit(next[i], colourSlot);
        }
    }

    void visit(int at, int colourSlot) {
        const Cell& cell = _cells[at];
        if (_inChain[at]) return;
        ++_visits;
        push(at);
        const double value = score(at);
        if (_bestLength == 0 || value > _bestScore) keep_best(value);
        if (_length < kMaxLength) grow(at, colourSlot >= 0 ? colourSlot : cell.colourSlot);
        pop(at);
    }

    void keep_best(double value) {
        _best = _chain;
        _bestLength = _length;
        _bestScore = value;
    }

    void push(int at) {
        _chain[_length++] = at;
        _inChain[at] = 1;
        const Cell& cell = _cells[at];
        if (cell.monster < 0) return;
        Tally& tally = _monsters[cell.monster];
        if (tally.touches++ == 0) {
            tally.hp = cell.hp;
            _touched.push_back(cell.monster);
        }
        if (!tally.evenArmor) tally.armors.push_back(cell.armor);
    }

    void pop(int at) {
        --_length;
        _inChain[at] = 0;
        const Cell& cell = _cells[at];
        if (cell.monster < 0) return;
        Tally& tally = _monsters[cell.monster];
        if (!tally.evenArmor) tally.armors.pop_back();
        if (--tally.touches == 0) _touched.pop_back();
    }

    // The blows the chain deals to one monster, in all.
    static int64_t blows_on(const Tally& tally, double strike) {
        if (tally.evenArmor)
            return tally.touches * static_cast<int64_t>(blow_of(strike, tally.armor));
        int64_t sum = 0;
        for (int armor : tally.armors)
            sum += static_cast<int>(blow_of(strike, armor));
        return sum;
    }

    // The score of the chain so far, which ends at the cell `endAt`.
    double score(int endAt) {
        const double strike = _strike[_length];
        int kills = 0;
        int64_t damage = 0;
        for (int monster : _touched) {
            Tally& tally = _monsters[monster];
            const int64_t blows = tally.hp > 0 ? blows_on(tally, strike) : 0;
            tally.alive = tally.hp > 0 && blows < tally.hp;
            kills += tally.alive ? 0 : 1;
            if (tally.hp > 0) damage += std::min<int64_t>(blows, tally.hp);
        }
        // Living monsters next to the end strike back next turn; one in reach takes the hero's
        // normal attack after the walk.
        const Cell& end = _cells[endAt];
        int threats = 0;
        for (int i = 0; i < end.aroundCount; ++i) {
            const Tally& near = _monsters[_cells[end.around[i]].monster];
            if (near.touches == 0 || near.alive) ++threats;
        }
        return score_of(kills, static_cast<double>(damage), static_cast<size_t>(_length), threats);
    }

    const BoardSnapshot& _board;
    struct Neighbours {
        std::array<int, 8> cells{};
        int count = 0;
    };

    std::vector<Cell> _cells;           // row-major
    std::vector<int> _colours;          // the brick colours on the board, by slot
    std::vector<Neighbours> _byColour;  // by cell, then colour slot
    std::vector<Tally> _monsters;
    std::vector<int> _touched;  // monsters in the order the chain first touched them
    std::vector<char> _inChain;
    std::array<double, kMaxLength + 1> _strike{};  // by chain length
    // The chain being grown and the best one found, as cell indices.
    std::array<int, kMaxLength> _chain{};
    int _length = 0;
    std::array<int, kMaxLength> _best{};
    int _bestLength = 0;
    double _bestScore = 0.0;
    int _visits = 0;
};

ChainPlanner::Plan ChainPlanner::Best(const BoardSnapshot& board) const {
    if (!board.Inside(board.heroRow, board.heroCol)) return {};
    return Search(board).Run();
}

double ChainPlanner::Score(const BoardSnapshot& board, const CellList& cells) const {
    if (cells.empty()) return 0.0;
    const double strike = strike_of(board.heroAtk, cells.size());
    // Hit points left per monster the chain touches, in the order it touches them.
    std::vector<std::pair<int, int>> hpLeft;
    const auto find_hp = [&hpLeft](int monster) -> int* {
        for (auto& [id, hp] : hpLeft) {
            if (id == monster) return &hp;
        }
        return nullptr;
    };
    double damage = 0.0;
    for (const auto& [row, col] : cells) {
        const BoardSnapshot::Cell& cell = board.At(row, col);
        if (cell.monster < 0) continue;
        int* found = find_hp(cell.monster);
        if (!found) found = &hpLeft.emplace_back(cell.monster, cell.hp).second;
        int& left = *found;
        if (left <= 0) continue;
        const double blow = blow_of(strike, cell.armor);
        damage += std::min<double>(blow, left);
        left -= static_cast<int>(blow);
    }
    int kills = 0;
    for (const auto& [monster, hp] : hpLeft)
        kills += hp <= 0 ? 1 : 0;
    const auto [endRow, endCol] = cells.back();
    int threats = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (!board.Inside(endRow + dr, endCol + dc)) continue;
            const BoardSnapshot::Cell& near = board.At(endRow + dr, endCol + dc);
            if (near.monster < 0) continue;
            const int* left = find_hp(near.monster);
            if (!left || *left > 0) ++threats;
        }
    }
    return score_of(kills, damage, cells.size(), threats);
}

}  // namespace host
