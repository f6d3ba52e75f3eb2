#pragma once

namespace Tezmo {

// Registers with engine::ComponentRegistry the components of the board's templates:
// "CheckerBoard" (_topSpace, _bottomSpace, _leftSpace, _rightSpace, _rowSpace, _colSpace),
// "Lattice", "OccupyTag", "Locator", "TagSub" (_dropable, _operator, _isWalkable),
// "ColorTag" (_colorType) and "Piece" (_colorType). A colour is written as its name ("Red")
// or its number (0). Call once at start-up, before the first template is built.
void RegisterBoardComponents();

}  // namespace Tezmo
