#include "ChainPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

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

double threat_term(int threats) {
    return (threats > 0 ? 8.0 : 0.0) - 3.0 * std::max(0, threats - 1);
}

// Every term is a whole or half number far inside a double's exact range, so the sum does not
// depend on the order it is taken in.
double score_of(int kills, double damage, size_t length, int threats) {
    return 60.0 * kills + 2.0 * damage + 1.5 * static_cast<double>(length) + threat_term(threats);
}

}  // namespace

// The search keeps, for every monster the chain touches, how often and on which cells, with
// the hit points of the first cell it touched, so a chain's score costs a pass over the few
// monsters it touches instead of a pass over its cells. Every blow of a chain has the same
// strike (the combo counts the whole chain), and the blows on one monster stop counting once
// it is dead, so a monster's damage is min(sum of its blows, hit points).
//
// Most chains cannot beat the best one found so far; a bound that is cheap to keep (every
// monster touched killed with all its hit points, unless no chain could kill it, and the
// kindest threat term) turns them away before their score is worked out. They still count
// as visited, so the search looks at the same chains in the same order.
class ChainPlanner::Search {
public:
    explicit Search(const BoardSnapshot& board) : _board(board) {
        for (size_t length = 0; length <= kMaxLength; ++length) {
            _strike[length] = strike_of(board.heroAtk, length);
            _lengthScore[length] = 1.5 * static_cast<double>(length);
        }
        prepare_cells();
    }

    Plan Run() {
        grow(_board.heroRow * _board.cols + _board.heroCol, kAnyColour);
        Plan plan;
        if (_bestLength == 0) return plan;
        plan.score = _bestScore;
        for (int i = 0; i < _bestLength; ++i)
            plan.cells.emplace_back(_best[i] / _board.cols, _best[i] % _board.cols);
        return plan;
    }

private:
    // The neighbour list a chain without a colour yet follows; a chain of colour slot s
    // follows list s + 1.
    static constexpr int kAnyColour = -1;

    using BlowRow = std::array<int64_t, kMaxLength + 1>;  // one blow, by chain length

    struct Cell {
        bool open = false;  // can be linked at all: on the board, linkable, not the hero
        int colour = -1;
        int colourSlot = kAnyColour;  // dense index into _colours
        int monster = -1;             // dense index into _monsters
        int hp = 0;
        int blowRow = -1;  // index into _blowRows, for a monster's cell
        // The most the monster can add to a score when this is the first cell of it the chain
        // touches.
        double killBound = 0.0;
        double threatBound = 0.0;  // the most the threats can add when the chain ends here
        // Cells that can join a chain after this one, in the search's order.
        std::array<int, 8> next{};
        int nextCount = 0;
        // Cells around this one (itself included) that hold a monster, for the threats.
        int aroundCount = 0;
        // What ending here adds to the score while the chain has touched no monster: then
        // every monster around is alive and strikes back.
        double untouchedThreats = 0.0;
    };
    struct Tally {
        int touches = 0;
        int hp = 0;              // from the first cell of it the chain touched
        double killBound = 0.0;  // from the first cell of it the chain touched
        bool evenArmor = true;
        std::array<int, kMaxLength> rows{};  // blow rows of the touched cells, in chain order
    };
    struct Neighbours {
        std::array<int, 8> cells{};
        int count = 0;
    };

    void prepare_cells() {
        const int rows = _board.rows;
        const int cols = _board.cols;
        _cells.resize(static_cast<size_t>(rows * cols));
        _inChain = std::make_unique<bool[]>(_cells.size());
        std::vector<int> ids;
        std::vector<int> firstArmor;
        for (int at = 0; at < rows * cols; ++at) {
            const BoardSnapshot::Cell& source = _board.cells[at];
            Cell& cell = _cells[at];
            cell.open = source.exists && source.linkable && !source.hero;
            cell.colour = source.colour;
            cell.hp = source.hp;
            if (source.monster < 0) continue;
            auto known = std::find(ids.begin(), ids.end(), source.monster);
            if (known == ids.end()) {
                ids.push_back(source.monster);
                firstArmor.push_back(source.armor);
                _monsters.emplace_back();
                known = ids.end() - 1;
            }
            cell.monster = static_cast<int>(known - ids.begin());
            Tally& tally = _monsters[cell.monster];
            tally.evenArmor = tally.evenArmor && firstArmor[cell.monster] == source.armor;
            cell.blowRow = static_cast<int>(_blowRows.size());
            _blowRows.push_back(blow_row(source.armor));
        }
        _monsterCount = static_cast<int>(_monsters.size());
        bound_kills();
        _nearCount.assign(_cells.size() * _monsters.size(), 0);
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col)
                link_neighbours(row, col);
        }
        sort_neighbours_by_colour();
    }

    // A monster that even the longest chain over all its cells cannot kill adds at most those
    // blows; any other at most its kill and its hit points. Blows grow with the chain's length
    // only for a hero who hits at all, so the most is taken over every length.
    void bound_kills() {
        std::vector<int64_t> mostBlows(_monsters.size(), 0);
        std::vector<int64_t> openCells(_monsters.size(), 0);
        for (const Cell& cell : _cells) {
            if (cell.monster < 0) continue;
            const BlowRow& row = _blowRows[cell.blowRow];
            int64_t& most = mostBlows[cell.monster];
            most = std::max(most, *std::max_element(row.begin() + 1, row.end()));
            openCells[cell.monster] += cell.open ? 1 : 0;
        }
        for (Cell& cell : _cells) {
            if (cell.monster < 0) continue;
            const int64_t cells = std::min<int64_t>(openCells[cell.monster], kMaxLength);
            const int64_t blows = cells * mostBlows[cell.monster];
            const int64_t most = cell.hp <= 0 || blows >= cell.hp ? kill_bound(cell.hp) : blows;
            cell.killBound = 2.0 * static_cast<double>(most);
        }
    }

    BlowRow blow_row(int armor) const {
        BlowRow row{};
        for (size_t length = 0; length <= kMaxLength; ++length)
            row[length] = static_cast<int64_t>(blow_of(_strike[length], armor));
        return row;
    }

    void link_neighbours(int row, int col) {
        const int from = row * _board.cols + col;
        Cell& cell = _cells[from];
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if (!_board.Inside(row + dr, col + dc)) continue;
                const int at = (row + dr) * _board.cols + col + dc;
                if (_cells[at].monster >= 0) {
                    ++cell.aroundCount;
                    ++_nearCount[from * _monsterCount + _cells[at].monster];
                }
                if ((dr != 0 || dc != 0) && _cells[at].open) cell.next[cell.nextCount++] = at;
            }
        }
        cell.untouchedThreats = threat_term(cell.aroundCount);
        cell.threatBound = cell.aroundCount > 0 ? threat_term(1) : 0.0;
    }

    // For each cell, the neighbours a chain may go on to: all of them for a chain without a
    // colour yet, and for a chain of one colour those of that colour and those of none, in the
    // search's order.
    void sort_neighbours_by_colour() {
        for (Cell& cell : _cells) {
            if (cell.colour < 0) continue;
            auto known = std::find(_colours.begin(), _colours.end(), cell.colour);
            if (known == _colours.end()) known = _colours.insert(_colours.end(), cell.colour);
            cell.colourSlot = static_cast<int>(known - _colours.begin());
        }
        const int slots = static_cast<int>(_colours.size());
        _listsPerCell = static_cast<size_t>(slots) + 1;
        _byColour.resize(_cells.size() * _listsPerCell);
        for (int at = 0; at < static_cast<int>(_cells.size()); ++at) {
            const Cell& cell = _cells[at];
            for (int i = 0; i < cell.nextCount; ++i) {
                const int next = cell.next[i];
                const int colourSlot = _cells[next].colourSlot;
                add_neighbour(neighbours(at, kAnyColour), next);
                if (colourSlot != kAnyColour) {
                    add_neighbour(neighbours(at, colourSlot), next);
                    continue;
                }
                for (int slot = 0; slot < slots; ++slot)
                    add_neighbour(neighbours(at, slot), next);
            }
        }
    }

    static void add_neighbour(Neighbours& list, int at) { list.cells[list.count++] = at; }

    Neighbours& neighbours(int at, int colourSlot) {
        return _byColour[static_cast<size_t>(at) * _listsPerCell + colourSlot + 1];
    }

    // Grows the chain, whose colour is `colourSlot`, from `from`. Cells already in the chain
    // are passed over without a visit; the budget counts only the chains looked at.
    void grow(int from, int colourSlot) {
        const Neighbours& allowed = neighbours(from, colourSlot);
        for (int i = 0; i < allowed.count; ++i) {
            const int at = allowed.cells[i];
            if (_inChain[at]) continue;
            if (_visits >= kMaxVisits) return;
            visit(at, colourSlot);
        }
    }

    void visit(int at, int colourSlot) {
        const Cell& cell = _cells[at];
        ++_visits;
        push(at, cell);
        consider(at);
        if (_length < kMaxLength) grow(at, colourSlot != kAnyColour ? colourSlot : cell.colourSlot);
        pop(at, cell);
    }

    // Keeps the chain when it beats the best so far; the first chain of all is kept whatever
    // it scores.
    void consider(int endAt) {
        if (_touchedCount == 0) {
            const double value = _lengthScore[_length] + _cells[endAt].untouchedThreats;
            if (value > _bestScore) keep_best(value);
            return;
        }
        if (bound(endAt) <= _bestScore) return;
        const double value = score(endAt);
        if (value > _bestScore) keep_best(value);
    }

    // The chain scores no more than this. Each term is a whole or half number, so the sum is
    // exact and a chain the bound turns away could not have beaten the best.
    double bound(int endAt) const {
        return _killBound + _lengthScore[_length] + _cells[endAt].threatBound;
    }

    void keep_best(double value) {
        _best = _chain;
        _bestLength = _length;
        _bestScore = value;
    }

    void push(int at, const Cell& cell) {
        _chain[_length++] = at;
        _inChain[at] = true;
        if (cell.monster < 0) return;
        Tally& tally = _monsters[cell.monster];
        if (tally.touches == 0) {
            tally.hp = cell.hp;
            _touched[_touchedCount++] = cell.monster;
            tally.killBound = cell.killBound;
            _killBound += tally.killBound;
        }
        tally.rows[tally.touches++] = cell.blowRow;
    }

    void pop(int at, const Cell& cell) {
        --_length;
        _inChain[at] = false;
        if (cell.monster < 0) return;
        Tally& tally = _monsters[cell.monster];
        if (--tally.touches > 0) return;
        --_touchedCount;
        _killBound -= tally.killBound;
    }

    // Half of the most one monster can add to a score: its kill and all its hit points.
    static int64_t kill_bound(int hp) { return 30 + std::max(hp, 0); }

    // The blows the chain deals to one monster, in all.
    int64_t blows_on(const Tally& tally) const {
        if (tally.evenArmor) return tally.touches * _blowRows[tally.rows[0]][_length];
        int64_t sum = 0;
        for (int i = 0; i < tally.touches; ++i)
            sum += _blowRows[tally.rows[i]][_length];
        return sum;
    }

    // The score of the chain so far, which ends at the cell `endAt`, once it touched a monster.
    // Living monsters next to the end strike back next turn; one in reach takes the hero's
    // normal attack after the walk. A monster the chain kills strikes no more.
    double score(int endAt) const {
        const uint8_t* near = &_nearCount[static_cast<size_t>(endAt) * _monsterCount];
        int kills = 0;
        int64_t damage = 0;
        int threats = _cells[endAt].aroundCount;
        for (int i = 0; i < _touchedCount; ++i) {
            const int monster = _touched[i];
            const Tally& tally = _monsters[monster];
            const int64_t blows = tally.hp > 0 ? blows_on(tally) : 0;
            if (tally.hp > 0 && blows < tally.hp) {
                damage += blows;
                continue;
            }
            ++kills;
            damage += std::max(tally.hp, 0);
            threats -= near[monster];
        }
        return score_of(kills, static_cast<double>(damage), static_cast<size_t>(_length), threats);
    }

    const BoardSnapshot& _board;
    std::vector<Cell> _cells;           // row-major
    std::vector<int> _colours;          // the brick colours on the board, by slot
    std::vector<Neighbours> _byColour;  // by cell, then colour slot + 1
    size_t _listsPerCell = 1;
    std::vector<Tally> _monsters;
    int _monsterCount = 0;
    std::vector<BlowRow> _blowRows;  // one for each monster's cell
    // By cell, then monster: how many of the cells around it (itself included) the monster
    // covers.
    std::vector<uint8_t> _nearCount;
    std::unique_ptr<bool[]> _inChain;  // bool stores, unlike char ones, alias nothing else
    std::array<double, kMaxLength + 1> _strike{};       // by chain length
    std::array<double, kMaxLength + 1> _lengthScore{};  // by chain length
    // The monsters the chain touches, in the order it first touched them, and the most they
    // can add to its score.
    std::array<int, kMaxLength> _touched{};
    int _touchedCount = 0;
    double _killBound = 0.0;
    // The chain being grown and the best one found, as cell indices.
    std::array<int, kMaxLength> _chain{};
    int _length = 0;
    std::array<int, kMaxLength> _best{};
    int _bestLength = 0;
    double _bestScore = -std::numeric_limits<double>::infinity();  // the first chain beats it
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
