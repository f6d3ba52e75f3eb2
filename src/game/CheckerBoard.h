#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/LevelData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/GameEnums.h"
#include "game/IAction.h"
#include "third/MessageData.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Tezmo {

class ElementSystem;
class Lattice;
class Piece;

// The battle board: 11 x 7 cells laid over the board sprite, filled with bricks of the
// colours the current wave enables. It refills its empty cells as the third turn phase and
// answers lookups by row and column for the rest of the battle.
class CheckerBoard : public engine::Component, public IAction {
public:
    CheckerBoard();
    ~CheckerBoard() override;

    // Builds the board for wave `level`: listens for wave changes, makes the brick pools and
    // starts laying out the cells, one per frame.
    void Init(int level);
    // "LOCAL_WAVE_UPDATE": data[0] is the new wave number.
    void update_wave_msg(const MessageData& data);

    // Makes the cells, one per frame, row by row.
    engine::Routine LoadLattices(int row, int col);
    // Puts one brick on every cell, one per frame, then waits 0.3 s of game time.
    engine::Routine LoadPieces();
    // The same with the colours given row by row (a negative colour leaves the cell empty):
    // a battle taken up again. Draws nothing from the random source but the entrances' delays.
    engine::Routine RestorePieces(std::vector<int> colours);

    ActionSequence Sequence() const override { return _sequence; }
    // The board's phase: refill, then "LOCAL_END_ACTION".
    void Excute() override;

    // Puts a new brick on every cell whose top is empty, all in this frame.
    void RestockPieces();
    // A brick of a random active colour, out of its pool; null when none could be had.
    engine::GameObject* GetNextElement();
    // The cell, or null off the board (or before it has been made).
    Lattice* GetLattice(int row, int col) const;
    // Empties every cell; bricks go back to their pools, actors are only taken off.
    void Recovery();
    static float GetRowZ(int row) { return (row + 1) * 0.3f; }
    // Stops listening, empties the board and releases the brick pools.
    void Release();

    int Row() const { return _row; }
    int Col() const { return _col; }
    ElementSystem* ElementSys() const { return _elementSys.get(); }

    // What the layout computed, and the colours new bricks are drawn from.
    float LatticeWidth() const { return _latticeWidth; }
    float LatticeHeight() const { return _latticeHeight; }
    const std::vector<ColorType>& ActiveColors() const { return _activeColors; }
    // The LevelData record of the current wave, or null before the first one is found.
    const Framework::Scripts::Table::Data::LevelData* CurrentLevelData() const {
        return _levelData ? &*_levelData : nullptr;
    }
    engine::GameObject* Container() const { return _container.Get(); }

protected:
    void OnDestroy() override;

private:
    friend void RegisterBoardComponents();

    // Pushes `piece` on `cell`, parents it there at scale 0 and schedules its entrance.
    void seat_piece(Lattice& cell, Piece& piece);
    static engine::Vector3 brick_size(const Lattice& cell);
    void stop_listening();

    ActionSequence _sequence = ActionSequence::Other;
    std::optional<Framework::Scripts::Table::Data::LevelData> _levelData;
    engine::Ref<engine::SpriteRenderer> _renderer;
    std::vector<std::vector<engine::Ref<Lattice>>> _lattices;
    int _row = 11;
    int _col = 7;
    float _latticeWidth = 0.0f;
    float _latticeHeight = 0.0f;
    float _topSpace = 0.0f;
    float _bottomSpace = 0.0f;
    float _leftSpace = 0.0f;
    float _rightSpace = 0.0f;
    float _rowSpace = -0.06f;
    float _colSpace = -0.02f;
    engine::Ref<engine::GameObject> _container;
    // Every colour until a wave says otherwise.
    std::vector<ColorType> _activeColors{ColorType::Red, ColorType::Yellow, ColorType::Blue,
                                         ColorType::Green, ColorType::Purple};
    std::unique_ptr<ElementSystem> _elementSys;
    bool _listening = false;
};

}  // namespace Tezmo
