#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Coordinate.h"
#include "game/GameEnums.h"
#include "third/MessageData.h"

namespace Tezmo {

class CheckerBoard;
class Lattice;

// Sits next to the CheckerBoard and, while a chain is dragged, keeps the bricks that can still
// be linked from the chain end in their normal look and dims the rest. It follows the link
// input's messages only and keeps no chain of its own.
class FocusSystem : public engine::Component {
public:
    using Path = std::vector<engine::Ref<Lattice>>;

    // "LOCAL_FOCUS_MAINCOLOR": [true, picked Lattice*] sets the chain colour from the cell's
    // brick; [false] forgets it and restores every brick.
    void on_listener_msg(const MessageData& data);
    // "LOCAL_FOCUS_COORDINATE": data[0] is the chain end's Coordinate (row, col).
    void listener_coordinate_msg(const MessageData& data);

    // Keeps the bricks reachable from `coordinate` normal and dims every other one that is
    // not in the chain.
    void Focus(Coordinate coordinate);
    // Depth first over the cells reachable from `center`; appends them to `path`.
    Path& find_link_path(Lattice* center, Path& path);
    // The neighbours of `center` (all eight) a chain could continue through.
    std::vector<Lattice*> get_near_vaild(Lattice* center) const;
    // Puts every brick on the board back in its normal look.
    void recover();

    ColorType MainColor() const { return _mainColor; }
    const Path& LinkPath() const { return _path; }
    CheckerBoard* Board() const { return _checkerBoard.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    class Marks;
    void grow(const Lattice& center, Path& path, Marks& marks) const;
    size_t open_neighbours(const Lattice& center, Marks& marks, std::array<int, 8>& out) const;
    // Whether the chain cannot go through `cell`, with `top` standing on it.
    bool blocks(const Lattice& cell, const engine::GameObject* top) const;

    engine::Ref<CheckerBoard> _checkerBoard;
    Path _path;
    ColorType _mainColor = ColorType::None;
    bool _listening = false;
};

}  // namespace Tezmo
