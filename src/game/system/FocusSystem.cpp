/*
 * Dims what a chain can no longer reach. A main-colour message sets or clears the colour the chain
 * must keep to, and a coordinate message runs Focus on the chain's end. Focus searches outwards
 * through the eight neighbours of each cell, using a Marks snapshot of the board, then restores
 * the widgets of the cells found and hides the rest. The colour has to arrive before the
 * coordinate, since with no main colour the search does not filter by colour.
 */
#include "game/system/FocusSystem.h"

#include <algorithm>
#include <any>
#include <array>

#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/role/IAttr.h"
#include "game/role/Man.h"
#include "game/sub/ColorTag.h"
#include "game/sub/FocusWidget.h"
#include "game/sub/OccupyTag.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

// Adding and removing both build the listener here, so the two calls describe the same binding.
MessageEvent main_color_listener(FocusSystem* system) {
    return MessageEvent::Bind(system, &FocusSystem::on_listener_msg);
}

MessageEvent coordinate_listener(FocusSystem* system) {
    return MessageEvent::Bind(system, &FocusSystem::listener_coordinate_msg);
}

FocusWidget* widget_on(const engine::GameObject* top) {
    return top ? top->GetComponent<FocusWidget>() : nullptr;
}

// A top without a Man, or whose Man has no attributes, counts as no hero.
bool is_hero(const engine::GameObject& top) {
    const auto* man = top.GetComponent<Man>();
    const IAttr* attr = man ? man->Attr() : nullptr;
    return attr && attr->RoleType == RoleType::Hero;
}

}  // namespace

void FocusSystem::Awake() {
    _checkerBoard = GetComponent<CheckerBoard>();
    // A second Awake refreshes the board but must not register the listeners twice.
    if (_listening) return;
    EventManager& bus = EventManager::Instance();
    bus.AddListener(MessageType::LOCAL_FOCUS_MAINCOLOR, main_color_listener(this));
    bus.AddListener(MessageType::LOCAL_FOCUS_COORDINATE, coordinate_listener(this));
    _listening = true;
}

void FocusSystem::OnDestroy() {
    if (!_listening) return;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener(MessageType::LOCAL_FOCUS_MAINCOLOR, main_color_listener(this));
    bus.RemoveListener(MessageType::LOCAL_FOCUS_COORDINATE, coordinate_listener(this));
    _listening = false;
}

// Expects a bool, then a Lattice* when the bool is true. The pointer form of any_cast gives null
// on a type mismatch instead of throwing, and the type must match exactly: an int in the first
// place is rejected.
void FocusSystem::on_listener_msg(const MessageData& data) {
    const bool* on = data.empty() ? nullptr : std::any_cast<bool>(&data[0]);
    if (!on) {
        engine::Log::Error("FocusSystem: LOCAL_FOCUS_MAINCOLOR carries no bool");
        return;
    }
    if (!*on) {
        _mainColor = ColorType::None;
        recover();
        return;
    }
    Lattice* const* cell = data.size() > 1 ? std::any_cast<Lattice*>(&data[1]) : nullptr;
    // Two checks: the outer pointer is null for a missing or wrong-typed value, the inner one when
    // the message carries a null cell.
    if (!cell || !*cell) {
        engine::Log::Error("FocusSystem: LOCAL_FOCUS_MAINCOLOR (true) carries no Lattice");
        return;
    }
    engine::GameObject* top = (*cell)->Peek();
    // An empty cell or a top without a ColorTag leaves the main colour as it was.
    if (const auto* tag = top ? top->GetComponent<ColorTag>() : nullptr) {
        _mainColor = tag->GetColorType();
    }
}

void FocusSystem::listener_coordinate_msg(const MessageData& data) {
    const Coordinate* coordinate = data.empty() ? nullptr : std::any_cast<Coordinate>(&data[0]);
    if (!coordinate) {
        engine::Log::Error("FocusSystem: LOCAL_FOCUS_COORDINATE carries no Coordinate");
        return;
    }
    Focus(*coordinate);
}

// Restores highlighted widgets too, which Focus leaves alone.
void FocusSystem::recover() {
    const CheckerBoard* board = _checkerBoard.Get();
    if (!board) return;
    for (int r = 0; r < board->Row(); ++r) {
        for (int c = 0; c < board->Col(); ++c) {
            const Lattice* cell = board->GetLattice(r, c);
            if (FocusWidget* widget = cell ? widget_on(cell->Peek()) : nullptr) widget->Restore();
        }
    }
}

// Per cell of the board, by row-major index, during one search: the cell, what stands on it,
// and whether it is in the path yet and whether it blocks.
class FocusSystem::Marks {
public:
    static constexpr uint8_t kInPath = 1;
    // Tells "does not block" from "not looked up yet", as kBlocks is clear in both cases.
    static constexpr uint8_t kTested = 2;
    static constexpr uint8_t kBlocks = 4;

    // Reads each cell and its top once, so the board must not change while a search uses this
    // object. Cells already in the path are marked at once to keep them from being found again;
    // entries whose cell is gone are skipped.
    Marks(const CheckerBoard& board, const Path& path)
        : _rows(board.Row()),
          _cols(board.Col()),
          _flags(static_cast<size_t>(_rows * _cols), 0),
          _cells(_flags.size(), nullptr),
          _tops(_flags.size(), nullptr) {
        for (int r = 0; r < _rows; ++r) {
            for (int c = 0; c < _cols; ++c) {
                Lattice* cell = board.GetLattice(r, c);
                _cells[r * _cols + c] = cell;
                _tops[r * _cols + c] = cell ? cell->Peek() : nullptr;
            }
        }
        for (const auto& each : path) {
            const Lattice* cell = each.Get();
            if (const int at = cell ? IndexOf(cell->Row(), cell->Col()) : -1; at >= 0)
                Mark(at, kInPath);
        }
    }

    int Size() const { return static_cast<int>(_cells.size()); }
    // The index of (row, col), or -1 off the board.
    int IndexOf(int row, int col) const {
        // The column needs its own check: with 6 columns, (1, -1) would give 1 * 6 - 1 = 5, which
        // is the cell (0, 5).
        const bool inside = row >= 0 && row < _rows && col >= 0 && col < _cols;
        return inside ? row * _cols + col : -1;
    }
    Lattice* Cell(int at) const { return _cells[at]; }
    engine::GameObject* Top(int at) const { return _tops[at]; }
    bool Has(int at, uint8_t flag) const { return (_flags[at] & flag) != 0; }
    void Mark(int at, uint8_t flags) { _flags[at] |= flags; }

private:
    // Declaration order matters: members are initialised in this order, the flags are sized from
    // rows and columns, and the other two vectors from the flags.
    int _rows;
    int _cols;
    std::vector<uint8_t> _flags;
    std::vector<Lattice*> _cells;
    std::vector<engine::GameObject*> _tops;
};

// X is the row and Y the column. The old path is dropped even when the new end turns out to be off
// the board.
void FocusSystem::Focus(Coordinate coordinate) {
    _path.clear();
    const CheckerBoard* board = _checkerBoard.Get();
    Lattice* center = board ? board->GetLattice(coordinate.X, coordinate.Y) : nullptr;
    if (!center) {
        // Dimming the whole board for an end that is not on it would hide every choice.
        engine::Log::Warning("FocusSystem: chain end ({}, {}) is not on the board", coordinate.X,
                             coordinate.Y);
        return;
    }
    Marks marks(*board, _path);
    // The centre is not marked beforehand; it joins the path when a neighbour's search finds it
    // and it does not block.
    grow(*center, _path, marks);
    for (int at = 0; at < marks.Size(); ++at) {
        FocusWidget* widget = widget_on(marks.Top(at));
        // Highlighted widgets keep their look whether or not they were reached.
        if (!widget || widget->Status() == FocusStatus::HighLight) continue;
        if (marks.Has(at, Marks::kInPath)) {
            widget->Restore();
        } else {
            widget->Invisibility();
        }
    }
}

// Appends to the caller's path and returns the same reference. Cells already in it are neither
// added again nor searched from; a null centre or a missing board leaves it unchanged.
FocusSystem::Path& FocusSystem::find_link_path(Lattice* center, Path& path) {
    const CheckerBoard* board = _checkerBoard.Get();
    if (!center || !board) return path;
    Marks marks(*board, path);
    grow(*center, path, marks);
    return path;
}

// Every neighbour found is listed before any of them is searched from.
void FocusSystem::grow(const Lattice& center, Path& path, Marks& marks) const {
    // Local to each call, because the recursion below would overwrite a shared list before the
    // second loop is done with it.
    std::array<int, 8> near{};
    const size_t count = open_neighbours(center, marks, near);
    // Marking all of them before recursing is what ends the search and prevents duplicates: if A
    // and B are both neighbours, the search from A already sees B as taken.
    for (size_t i = 0; i < count; ++i) {
        marks.Mark(near[i], Marks::kInPath);
        path.emplace_back(marks.Cell(near[i]));
    }
    for (size_t i = 0; i < count; ++i)
        grow(*marks.Cell(near[i]), path, marks);
}

// One step only, with no recursion and no change to _path; cells that the last Focus put there are
// left out.
std::vector<Lattice*> FocusSystem::get_near_vaild(Lattice* center) const {
    const CheckerBoard* board = _checkerBoard.Get();
    if (!center || !board) return {};
    Marks marks(*board, _path);
    std::array<int, 8> near{};
    const size_t count = open_neighbours(*center, marks, near);
    std::vector<Lattice*> cells;
    cells.reserve(count);
    for (size_t i = 0; i < count; ++i)
        cells.push_back(marks.Cell(near[i]));
    return cells;
}

// The neighbours of `center` (by index) not in the path that do not block, in board order; a
// cell's blocking is looked up once per search.
size_t FocusSystem::open_neighbours(const Lattice& center, Marks& marks,
                                    std::array<int, 8>& out) const {
    // Nine offsets less the centre leave at most 8 results, the size of `out`; a corner cell has
    // at most 3.
    size_t count = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int at = marks.IndexOf(center.Row() + dr, center.Col() + dc);
            if (at < 0) continue;
            const Lattice* cell = marks.Cell(at);
            if (!cell || cell == &center || marks.Has(at, Marks::kInPath)) continue;
            // The answer can be kept for the whole search because neither the main colour nor the
            // recorded tops change during it.
            if (!marks.Has(at, Marks::kTested))
                marks.Mark(at,
                           Marks::kTested | (blocks(*cell, marks.Top(at)) ? Marks::kBlocks : 0));
            if (!marks.Has(at, Marks::kBlocks)) out[count++] = at;
        }
    }
    return count;
}

// The order of tests matters. A selected OccupyTag blocks even an empty cell, and a hero blocks
// whatever its colour. Otherwise an empty cell is open, and so is a top without a ColorTag. With
// Red as main colour, a Blue top blocks and a Red one does not; with None both are open.
bool FocusSystem::blocks(const Lattice& cell, const engine::GameObject* top) const {
    const auto* occupy = cell.GetComponent<OccupyTag>();
    if (occupy && occupy->IsSelected()) return true;
    if (!top) return false;
    if (is_hero(*top)) return true;
    if (_mainColor == ColorType::None) return false;
    const auto* tag = top->GetComponent<ColorTag>();
    return tag && tag->GetColorType() != _mainColor;
}

}  // namespace Tezmo
