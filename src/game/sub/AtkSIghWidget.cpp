#include "game/sub/AtkSIghWidget.h"

#include <algorithm>
#include <any>

#include "common/MessageType.h"
#include "common/Saturating.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/CheckerBoard.h"
#include "game/Coordinate.h"
#include "game/Lattice.h"
#include "game/role/Monster.h"
#include "game/role/MonsterAttr.h"
#include "game/sub/Locator.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

// Init and stop_listening both build the listener here, so adding and removing name the same
// object and method.
MessageEvent move_listener(AtkSIghWidget* widget) {
    return MessageEvent::Bind(widget, &AtkSIghWidget::check_enemy_range);
}

bool faces_sideways(Diretion facing) {
    return facing == Diretion::Left || facing == Diretion::Right;
}

}  // namespace

void AtkSIghWidget::Init(int onlyId) {
    _onlyId = onlyId;
    // A repeated Init changes the id but must not register twice, or each move would be answered
    // twice.
    if (_listening) return;
    EventManager::Instance().AddListener(MessageType::LOCAL_SUPERMAN_MOVE, move_listener(this));
    _listening = true;
}

void AtkSIghWidget::SetMap(CheckerBoard* checkerBoard) {
    _checkerBoard = checkerBoard;
}

void AtkSIghWidget::check_enemy_range(const MessageData& data) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so both bad
    // cases reach the log below.
    const Coordinate* end = data.empty() ? nullptr : std::any_cast<Coordinate>(&data[0]);
    if (!end) {
        engine::Log::Error("AtkSIghWidget: LOCAL_SUPERMAN_MOVE carries no Coordinate");
        return;
    }
    const std::vector<Lattice*> cells = GetAtkLattices();
    const bool inside = std::any_of(cells.begin(), cells.end(), [end](const Lattice* cell) {
        return cell->Row() == end->X && cell->Col() == end->Y;
    });
    send_sigh(inside);
}

std::vector<Lattice*> AtkSIghWidget::GetAtkLattices() const {
    std::vector<Lattice*> cells;
    const CheckerBoard* board = _checkerBoard.Get();
    const auto* monster = GetComponent<Monster>();
    const auto* locator = GetComponent<Locator>();
    const Lattice* anchor = locator ? locator->GetLattice() : nullptr;
    const Tezmo::MonsterAttr* attr = monster ? monster->MonsterAttr() : nullptr;
    if (!board || !anchor || !attr) return cells;
    const bool sideways = faces_sideways(monster->GetToward());
    for (const Coordinate& offset : attr->AttackRange) {
        // In 64 bits: a range from the table may reach past any board, and past int.
        const int64_t row = int64_t{anchor->Row()} + (sideways ? offset.X : offset.Y);
        const int64_t col = int64_t{anchor->Col()} + (sideways ? offset.Y : offset.X);
        if (row != Saturating::Clamp(row) || col != Saturating::Clamp(col)) continue;
        if (Lattice* cell = board->GetLattice(static_cast<int>(row), static_cast<int>(col)))
            cells.push_back(cell);
    }
    return cells;
}

void AtkSIghWidget::Release() {
    // Keeps receivers from being left with an earlier true.
    send_sigh(false);
    stop_listening();
    _checkerBoard = nullptr;
}

void AtkSIghWidget::OnDestroy() {
    // Harmless after an earlier Release: false is sent once more and the listening flag prevents a
    // second removal.
    Release();
}

void AtkSIghWidget::send_sigh(bool inside) {
    EventManager::Instance().SendMessage(MessageType::LOCAL_SIGH_DISPLAY,
                                         MessageData{&gameObject(), _onlyId, inside});
}

void AtkSIghWidget::stop_listening() {
    if (!_listening) return;
    EventManager::Instance().RemoveListener(MessageType::LOCAL_SUPERMAN_MOVE, move_listener(this));
    _listening = false;
}

}  // namespace Tezmo
