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

MessageEvent main_color_listener(FocusSystem* system) {
    return MessageEvent::Bind(system, &FocusSystem::on_listener_msg);
}

MessageEvent coordinate_listener(FocusSystem* system) {
    return MessageEvent::Bind(system, &FocusSystem::listener_coordinate_msg);
}

FocusWidget* widget_on(const engine::GameObject* top) {
    return top ? top->GetComponent<FocusWidget>() : nullptr;
}

bool is_hero(const engine::GameObject& top) {
    const auto* man = top.GetComponent<Man>();
    const IAttr* attr = man ? man->Attr() : nullptr;
    return attr && attr->RoleType == RoleType::Hero;
}

}  // namespace

void FocusSystem::Awake() {
    _checkerBoard = GetComponent<CheckerBoard>();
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
    if (!cell || !*cell) {
        engine::Log::Error("FocusSystem: LOCAL_FOCUS_MAINCOLOR (true) carries no Lattice");
        return;
    }
    engine::GameObject* top = (*cell)->Peek();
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

class FocusSystem::Marks {
public:
    static constexpr uint8_t kInPath = 1;
    static constexpr uint8_t kTested = 2;
    static constexpr uint8_t kBlocks = 4;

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
            if (const Lattice* cell = each.Get()) Mark(*cell, kInPath);
        }
    }

    // The board's cell at (row, col), read once per search; null off the board.
    Lattice* At(int row, int col) const {
        const int at = index(row, col);
        return at >= 0 ? _cells[at] : nullptr;
    }
    // What stands on top of a cell of the board, read once per search.
    engine::GameObject* Top(const Lattice& cell) const {
        const int at = index(cell);
        return at >= 0 ? _tops[at] : nullptr;
    }

    bool Has(const Lattice& cell, uint8_t flag) const {
        const int at = index(cell);
        return at >= 0 && (_flags[at] & flag) != 0;
    }
    void Mark(const Lattice& cell, uint8_t flags) {
        if (const int at = index(cell); at >= 0) _flags[at] |= flags;
    }

private:
    int index(const Lattice& cell) const { return index(cell.Row(), cell.Col()); }
    int index(int row, int col) const {
        const bool inside = row >= 0 && row < _rows && col >= 0 && col < _cols;
        return inside ? row * _cols + col : -1;
    }

    int _rows;
    int _cols;
    std::vector<uint8_t> _flags;
    std::vector<Lattice*> _cells;
    std::vector<engine::GameObject*> _tops;
};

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
    grow(*center, _path, marks);
    for (int r = 0; r < board->Row(); ++r) {
        for (int c = 0; c < board->Col(); ++c) {
            const Lattice* cell = marks.At(r, c);
            FocusWidget* widget = cell ? widget_on(marks.Top(*cell)) : nullptr;
            if (!widget || widget->Status() == FocusStatus::HighLight) continue;
            if (marks.Has(*cell, Marks::kInPath)) {
                widget->Restore();
            } else {
                widget->Invisibility();
            }
        }
    }
}

FocusSystem::Path& FocusSystem::find_link_path(Lattice* center, Path& path) {
    const CheckerBoard* board = _checkerBoard.Get();
    if (!center || !board) return path;
    Marks marks(*board, path);
    grow(*center, path, marks);
    return path;
}

// Every neighbour found is listed before any of them is searched from.
void FocusSystem::grow(const Lattice& center, Path& path, Marks& marks) const {
    std::array<Lattice*, 8> near{};
    const size_t count = open_neighbours(center, marks, near);
    for (size_t i = 0; i < count; ++i) {
        marks.Mark(*near[i], Marks::kInPath);
        path.emplace_back(near[i]);
    }
    for (size_t i = 0; i < count; ++i)
        grow(*near[i], path, marks);
}

std::vector<Lattice*> FocusSystem::get_near_vaild(Lattice* center) const {
    const CheckerBoard* board = _checkerBoard.Get();
    if (!center || !board) return {};
    Marks marks(*board, _path);
    std::array<Lattice*, 8> near{};
    const size_t count = open_neighbours(*center, marks, near);
    return {near.begin(), near.begin() + static_cast<std::ptrdiff_t>(count)};
}

// The neighbours of `center` not in the path that do not block, in board order; a cell's
// blocking is looked up once per search.
size_t FocusSystem::open_neighbours(const Lattice& center, Marks& marks,
                                    std::array<Lattice*, 8>& out) const {
    size_t count = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            Lattice* cell = marks.At(center.Row() + dr, center.Col() + dc);
            if (!cell || cell == &center || marks.Has(*cell, Marks::kInPath)) continue;
            if (!marks.Has(*cell, Marks::kTested))
                marks.Mark(*cell,
                           Marks::kTested | (blocks(*cell, marks.Top(*cell)) ? Marks::kBlocks : 0));
            if (!marks.Has(*cell, Marks::kBlocks)) out[count++] = cell;
        }
    }
    return count;
}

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
