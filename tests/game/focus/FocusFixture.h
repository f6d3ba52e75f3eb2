#pragma once

#include <gtest/gtest.h>

#include <any>
#include <set>
#include <utility>
#include <vector>

#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/CheckerBoard.h"
#include "game/Coordinate.h"
#include "game/Lattice.h"
#include "game/Piece.h"
#include "game/actors/ActorFixture.h"
#include "game/sub/FocusComponents.h"
#include "game/sub/FocusWidget.h"
#include "game/sub/Locator.h"
#include "game/sub/OccupyTag.h"
#include "game/system/ElementSystem.h"
#include "game/system/FocusSystem.h"
#include "third/EventManager.h"

namespace Tezmo::FocusTesting {

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// A filled board built from the shipped templates, with the focus components registered, and
// helpers to lay out bricks of chosen colours and to send what the link input sends.
class FocusTest : public ActorTesting::ActorTest {
protected:
    void SetUp() override {
        RegisterFocusComponents();
        ActorTest::SetUp();
    }

    FocusSystem* Focus() { return board().GetComponent<FocusSystem>(); }

    Lattice* At(int row, int col) { return board().GetLattice(row, col); }

    // Takes whatever brick is on the cell back to its pool.
    void Empty(int row, int col) {
        Lattice* cell = At(row, col);
        if (engine::GameObject* top = cell->Pop()) board().ElementSys()->ReturnObject(top);
    }

    // Replaces the cell's brick with a fresh one of `color`, seated as the board seats bricks.
    Piece* Paint(int row, int col, ColorType color) {
        Empty(row, col);
        Lattice* cell = At(row, col);
        Piece* piece = board().ElementSys()->GetPiece(color);
        if (!piece) return nullptr;
        engine::GameObject& node = piece->gameObject();
        cell->Push(&node);
        node.SetParent(&cell->gameObject(), false);
        node.transform().SetLocalPosition(engine::Vector3::zero());
        node.transform().SetLocalScale(engine::Vector3::one());
        if (auto* locator = node.GetComponent<Locator>()) {
            locator->SetMap(&board());
            locator->SetLocation(cell);
        }
        return piece;
    }

    // Every cell that holds a brick gets one of `color`.
    void PaintAll(ColorType color) {
        for (int r = 0; r < board().Row(); ++r) {
            for (int c = 0; c < board().Col(); ++c) {
                if (Bricked(r, c)) Paint(r, c, color);
            }
        }
    }

    bool Bricked(int row, int col) {
        const engine::GameObject* top = At(row, col)->Peek();
        return top && top->GetComponent<Piece>();
    }

    FocusWidget* WidgetAt(int row, int col) {
        engine::GameObject* top = At(row, col)->Peek();
        return top ? top->GetComponent<FocusWidget>() : nullptr;
    }

    // What the link input does when it takes a cell: marks it and highlights its brick.
    void Pick(int row, int col) {
        At(row, col)->GetComponent<OccupyTag>()->SetSelected(true);
        if (FocusWidget* widget = WidgetAt(row, col)) widget->Focus();
    }

    static void SendMainColor(Lattice* picked) {
        EventManager::Instance().SendMessage(MessageType::LOCAL_FOCUS_MAINCOLOR,
                                             {std::any(true), std::any(picked)});
    }
    static void SendRelease() {
        EventManager::Instance().SendMessage(MessageType::LOCAL_FOCUS_MAINCOLOR, {std::any(false)});
    }
    static void SendChainEnd(int row, int col) {
        EventManager::Instance().SendMessage(MessageType::LOCAL_FOCUS_COORDINATE,
                                             {std::any(Coordinate(row, col))});
    }

    // The cells whose brick is in `status`.
    Cells WithStatus(FocusStatus status) {
        Cells cells;
        for (int r = 0; r < board().Row(); ++r) {
            for (int c = 0; c < board().Col(); ++c) {
                const FocusWidget* widget = WidgetAt(r, c);
                if (widget && widget->Status() == status) cells.emplace(r, c);
            }
        }
        return cells;
    }

    // Every brick cell that is not listed.
    Cells BrickCellsExcept(const Cells& listed) {
        Cells cells;
        for (int r = 0; r < board().Row(); ++r) {
            for (int c = 0; c < board().Col(); ++c) {
                if (Bricked(r, c) && !listed.contains({r, c})) cells.emplace(r, c);
            }
        }
        return cells;
    }

    static std::vector<Cell> Addresses(const std::vector<Lattice*>& lattices) {
        std::vector<Cell> cells;
        for (const Lattice* lattice : lattices)
            cells.emplace_back(lattice->Row(), lattice->Col());
        return cells;
    }
    static std::vector<Cell> Addresses(const FocusSystem::Path& path) {
        std::vector<Cell> cells;
        for (const auto& lattice : path)
            cells.emplace_back(lattice->Row(), lattice->Col());
        return cells;
    }
};

}  // namespace Tezmo::FocusTesting
