#pragma once

#include <string>
#include <vector>

namespace host {

// What a player reads off the board before choosing a chain: for every cell what stands on
// it, its colour when it is a brick, and the hit points of the monster on it.
struct BoardSnapshot {
    struct Cell {
        bool exists = false;
        bool linkable = false;  // its top can be linked (a brick or a monster)
        bool hero = false;
        int colour = -1;   // the brick's colour; -1 for anything else
        int monster = -1;  // the monster's id for the battle; -1 for no monster
        int hp = 0;
        int armor = 0;
    };

    int rows = 0;
    int cols = 0;
    int heroRow = 0;
    int heroCol = 0;
    int heroAtk = 0;
    std::vector<Cell> cells;  // row-major

    const Cell& At(int row, int col) const { return cells[row * cols + col]; }
    Cell& At(int row, int col) { return cells[row * cols + col]; }
    bool Inside(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }
};

// The battle board as it stands; empty (no rows) outside a battle.
BoardSnapshot ReadBoardSnapshot();

// The board as a script writes it: rows top to bottom joined by '/', a cell each a brick's
// colour digit, H for the hero, M for a monster, . for nothing ("" outside a battle).
std::string BoardText(const BoardSnapshot& board);

}  // namespace host
