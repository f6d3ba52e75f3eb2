#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/role/IMonsterWidget.h"
#include "third/MessageData.h"

namespace Tezmo {

class CheckerBoard;
class Lattice;

// Tells the battle screen, after every change of the chain end, whether the end lies in this
// monster's attack range ("LOCAL_SIGH_DISPLAY": [monster node, OnlyId, inside]).
class AtkSIghWidget : public engine::Component, public IMonsterWidget {
public:
    // Remembers the monster's OnlyId and starts listening to "LOCAL_SUPERMAN_MOVE".
    void Init(int onlyId);
    void SetMap(CheckerBoard* checkerBoard);
    // "LOCAL_SUPERMAN_MOVE": data[0] is the chain end's Coordinate (row, col).
    void check_enemy_range(const MessageData& data);
    // The board cells of the monster's attack range as it faces now. The range offsets swap
    // axes with the facing but keep their signs: Left and Right read (X rows, Y columns),
    // Upper and Lower (Y rows, X columns). Cells off the board are left out.
    std::vector<Lattice*> GetAtkLattices() const;
    // Withdraws the warning and stops listening.
    void Release() override;

    int OnlyId() const { return _onlyId; }
    CheckerBoard* GetCheckerBoard() const { return _checkerBoard.Get(); }

protected:
    void OnDestroy() override;

private:
    void send_sigh(bool inside);
    void stop_listening();

    int _onlyId = 0;
    engine::Ref<CheckerBoard> _checkerBoard;
    bool _listening = false;
};

}  // namespace Tezmo
