#include "game/CheckerBoard.h"

#include <any>
#include <cstddef>

#include "common/MessageType.h"
#include "config/LevelDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Bounds.h"
#include "engine/render/QuadMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Lattice.h"
#include "game/Piece.h"
#include "game/sub/Locator.h"
#include "game/system/ElementSystem.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"
#include "third/ResourcesManager.h"
#include "third/TzTools.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::LevelDataManager;

constexpr const char* kLatticeTemplate = "checkerboard/lattice";
constexpr const char* kAltCellSprite = "Texture/board/cell_alt";
constexpr float kRowDepthStep = 0.1f;
constexpr float kBrickDepth = 0.02f;
constexpr float kAppearDelayMin = 0.1f;
constexpr float kAppearDelayMax = 0.3f;
constexpr float kFillSettleSeconds = 0.3f;
// Counts Red to Purple, the values 0 to 4, so an index below it casts to a brick colour and never
// to None.
constexpr size_t kBrickColorCount = 5;

// Adding and removing both build their listener here, so the two calls name the same object and
// method.
MessageEvent wave_listener(CheckerBoard* board) {
    return MessageEvent::Bind(board, &CheckerBoard::update_wave_msg);
}

}  // namespace

// Constructor and destructor are defined here because _elementSys points to a class the header
// only declares; unique_ptr needs the full type to delete it.
CheckerBoard::CheckerBoard() = default;
CheckerBoard::~CheckerBoard() = default;

void CheckerBoard::Init(int level) {
    // A second Init() must not register the board twice, or each wave message would arrive twice.
    if (!_listening) {
        EventManager::Instance().AddListener(MessageType::LOCAL_WAVE_UPDATE, wave_listener(this));
        _listening = true;
    }
    _sequence = ActionSequence::Other;
    _row = 11;
    _col = 7;
    // The first wave takes the same path as a later message. The any must hold exactly an int,
    // since update_wave_msg() accepts no other type.
    update_wave_msg({std::any(level)});
    _elementSys = std::make_unique<ElementSystem>();

    // The container is a sibling of the board object, not a child, so the cells do not take on the
    // board's own scale.
    engine::GameObject* container = engine::GameObject::Create("element", gameObject().parent());
    container->transform().SetLocalPosition({0.0f, 0.0f, -1.0f});
    container->transform().SetLocalScale(engine::Vector3::one());
    _container = container;
    _renderer = GetComponent<engine::SpriteRenderer>();
    // Started last: the routine reads _renderer and _container, which must be set by then.
    StartRoutine(LoadLattices(_row, _col));
}

void CheckerBoard::update_wave_msg(const MessageData& data) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so a message
    // with a long or a text is logged and dropped.
    const int* wave = data.empty() ? nullptr : std::any_cast<int>(&data[0]);
    if (!wave) {
        engine::Log::Error("CheckerBoard: LOCAL_WAVE_UPDATE carries no wave number");
        return;
    }
    const auto* record = LevelDataManager::Instance().GetItem(*wave);
    if (!record) {
        engine::Log::Warning("CheckerBoard: no LevelData for wave {}, the colours stay", *wave);
        return;
    }
    // The record is replaced even when the colours below stay, so CurrentLevelData() may belong to
    // a newer wave than ActiveColors().
    _levelData = *record;

    const std::vector<int> show = TzTools::GetIntListByStr(record->ColorShow, '|');
    if (show.size() > kBrickColorCount) {
        engine::Log::Warning("CheckerBoard: ColorShow \"{}\" of wave {} lists more than {} colours",
                             record->ColorShow, *wave, kBrickColorCount);
    }
    std::vector<ColorType> colors;
    for (size_t i = 0; i < show.size() && i < kBrickColorCount; ++i) {
        // The position picks the colour and a number above 0 enables it: "1|0|1|1|0" gives Red,
        // Blue and Green.
        if (show[i] > 0) colors.push_back(static_cast<ColorType>(i));
    }
    // New bricks need a colour to be drawn from: a wave that enables none keeps the last set.
    if (colors.empty()) {
        engine::Log::Warning("CheckerBoard: wave {} enables no colour, the colours stay", *wave);
        return;
    }
    _activeColors = std::move(colors);
}

engine::Routine CheckerBoard::LoadLattices(int row, int col) {
    // Fills the grid with empty references, so GetLattice() answers null for a cell until its turn
    // has come.
    _lattices.assign(static_cast<size_t>(row), std::vector<engine::Ref<Lattice>>(col));
    engine::SpriteRenderer* renderer = _renderer.Get();
    if (!renderer) {
        engine::Log::Error("CheckerBoard: the board object has no SpriteRenderer");
        co_return;
    }
    const engine::Vector3 extents = renderer->bounds().extents();
    const engine::Vector3 origin = transform().position();
    // What is left after margins and gaps is shared out evenly. A negative gap makes cells
    // overlap: a board 7 wide with no margins and a gap of -0.02 gives (7 + 0.12) / 7, about 1.017
    // for each of 7 columns.
    _latticeWidth = (2.0f * extents.x - _leftSpace - _rightSpace - _colSpace * (col - 1)) / col;
    _latticeHeight = (2.0f * extents.y - _topSpace - _bottomSpace - _rowSpace * (row - 1)) / row;
    const float rx = _latticeWidth * 0.5f;
    const float ry = _latticeHeight * 0.5f;
    const float left = origin.x - extents.x + _leftSpace;
    const float top = origin.y + extents.y - _topSpace;
    const ResourcesManager::Template prefab =
        ResourcesManager::Instance().LoadPrefab(kLatticeTemplate);
    if (!prefab) co_return;

    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < col; ++c) {
            // Asked for again at each cell, because a frame passes between cells and the container
            // may be destroyed meanwhile.
            engine::GameObject* container = _container.Get();
            if (!container) co_return;
            engine::GameObject* node =
                engine::Templates::Instance().Instantiate(prefab, *prefab, container, false);
            if (!node) co_return;
            engine::Transform& t = node->transform();
            t.SetLocalScale({_latticeWidth, _latticeHeight, 1.0f});
            t.SetLocalPosition(engine::Vector3::zero());
            // The local position was just set to zero, so this reads the container's depth; row 10
            // ends up 1.0 below it.
            const float z = t.position().z - kRowDepthStep * r;
            // The first cell's centre lies half a cell in from the left and top edges; each
            // further one adds a full cell and a gap. Rows count downward, so y falls as r grows.
            t.SetPosition({left + (2.0f * rx + _colSpace) * c + rx,
                           top - (2.0f * ry + _rowSpace) * r - ry, z});
            // Every other cell is a shade darker, so the grid reads as a checker pattern.
            if ((r + c) % 2 == 1) {
                if (auto* sprite = node->GetComponent<engine::SpriteRenderer>()) {
                    sprite->SetSprite(kAltCellSprite);
                }
            }
            auto* lattice = node->GetComponent<Lattice>();
            if (!lattice) lattice = node->AddComponent<Lattice>();
            lattice->Init(r, c);
            _lattices[r][c] = lattice;
            co_await engine::NextFrame{};
        }
    }
}

engine::Routine CheckerBoard::LoadPieces() {
    // This routine runs on the shared runner, so it must notice when the board goes away.
    const engine::Ref<CheckerBoard> self(this);
    for (int r = 0; r < _row; ++r) {
        for (int c = 0; c < _col; ++c) {
            Lattice* cell = GetLattice(r, c);
            if (!cell) {
                engine::Log::Error("CheckerBoard: cell ({}, {}) does not exist yet", r, c);
            } else if (_activeColors.empty() || !_elementSys) {
                engine::Log::Error("CheckerBoard: no colour to fill cell ({}, {})", r, c);
            } else {
                // Drawn anew for each cell from the colours active at that moment, so a wave
                // change during the filling affects the cells still to come.
                const int index = engine::Random::Range(0, static_cast<int>(_activeColors.size()));
                if (Piece* piece = _elementSys->GetPiece(_activeColors[index])) {
                    seat_piece(*cell, *piece);
                }
            }
            // The frame passes even when the cell got no brick. The board may be gone afterwards,
            // so self is checked before any member is read again.
            co_await engine::NextFrame{};
            if (!self) co_return;
        }
    }
    // As long as the longest entrance delay, so the last brick's wait is about over when the
    // routine ends.
    co_await engine::WaitForSeconds{kFillSettleSeconds};
}

engine::Routine CheckerBoard::RestorePieces(std::vector<int> colours) {
    const engine::Ref<CheckerBoard> self(this);
    for (int r = 0; r < _row; ++r) {
        for (int c = 0; c < _col; ++c) {
            const size_t index = static_cast<size_t>(r * _col + c);
            const int colour = index < colours.size() ? colours[index] : -1;
            // The cells are still being laid out, one a frame: keep pace with them.
            Lattice* cell = GetLattice(r, c);
            if (!cell) engine::Log::Error("CheckerBoard: cell ({}, {}) does not exist yet", r, c);
            Piece* piece = colour >= 0 && cell && _elementSys
                               ? _elementSys->GetPiece(static_cast<ColorType>(colour))
                               : nullptr;
            if (piece) seat_piece(*cell, *piece);
            co_await engine::NextFrame{};
            if (!self) co_return;
        }
    }
    co_await engine::WaitForSeconds{kFillSettleSeconds};
}

// The phase ends in the same call; the new bricks may still be waiting for their entrance.
void CheckerBoard::Excute() {
    RestockPieces();
    EventManager::Instance().SendMessage(MessageType::LOCAL_END_ACTION);
}

void CheckerBoard::RestockPieces() {
    for (int r = 0; r < _row; ++r) {
        for (int c = 0; c < _col; ++c) {
            Lattice* cell = GetLattice(r, c);
            // Peek() is also null when the top object was destroyed, so such a cell gets a brick
            // too.
            if (!cell || cell->Peek()) continue;
            engine::GameObject* node = GetNextElement();
            // With no brick to be had the cell stays empty until the next refill.
            if (!node) continue;
            node->SetParent(nullptr);
            seat_piece(*cell, *node->GetComponent<Piece>());
        }
    }
}

engine::GameObject* CheckerBoard::GetNextElement() {
    if (_activeColors.empty() || !_elementSys) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(_activeColors.size()));
    Piece* piece = _elementSys->GetPiece(_activeColors[index]);
    return piece ? &piece->gameObject() : nullptr;
}

Lattice* CheckerBoard::GetLattice(int row, int col) const {
    // _row and _col are set before the grid is filled, so the checks against the real sizes below
    // are needed as well.
    if (row < 0 || col < 0 || row >= _row || col >= _col) return nullptr;
    if (static_cast<size_t>(row) >= _lattices.size()) return nullptr;
    const auto& cells = _lattices[row];
    if (static_cast<size_t>(col) >= cells.size()) return nullptr;
    return cells[col].Get();
}

void CheckerBoard::Recovery() {
    for (int r = 0; r < _row; ++r) {
        for (int c = 0; c < _col; ++c) {
            Lattice* cell = GetLattice(r, c);
            if (!cell) continue;
            // Popped before it goes back, so the cell no longer refers to a brick that its pool
            // may hand out again.
            engine::GameObject* top = cell->Pop();
            if (top && top->GetComponent<Piece>() && _elementSys) _elementSys->ReturnObject(top);
            cell->Release();
        }
    }
}

// The order matters: the bricks go back to their pools in Recovery(), so the pools can be released
// only after it.
void CheckerBoard::Release() {
    stop_listening();
    Recovery();
    if (_elementSys) _elementSys->Release();
}

void CheckerBoard::OnDestroy() {
    stop_listening();
}

void CheckerBoard::seat_piece(Lattice& cell, Piece& piece) {
    engine::GameObject& node = piece.gameObject();
    cell.Push(&node);
    // Measured now and copied into the task below, so the cell is not read when the delay is over.
    const engine::Vector3 size = brick_size(cell);
    node.SetParent(&cell.gameObject(), false);
    // Scale 0 hides the brick until Appear() runs, 0.1 to 0.3 s later; the random delay keeps
    // bricks from popping up in step.
    node.transform().SetLocalScale(engine::Vector3::zero());
    node.transform().SetLocalPosition(engine::Vector3::zero());
    if (auto* locator = node.GetComponent<Locator>()) {
        locator->SetMap(this);
        locator->SetLocation(&cell);
    }
    const float delay = engine::Random::Range(kAppearDelayMin, kAppearDelayMax);
    Piece* brick = &piece;
    GameFacade::Instance().TimeManager().AddTask(
        delay, false, TimeTaskDelegate(piece, [brick, size] { brick->Appear(size); }));
}

engine::Vector3 CheckerBoard::brick_size(const Lattice& cell) {
    const auto* mesh = cell.GetComponent<engine::QuadMesh>();
    // In the cell's local units, because the brick is its child and takes on its scale. Without a
    // mesh the half size 0.5 gives a brick of 1 x 1, the cell's full size.
    const engine::Vector3 extents =
        mesh ? mesh->localBounds().extents() : engine::Vector3{0.5f, 0.5f, 0.0f};
    return {2.0f * extents.x, 2.0f * extents.y, kBrickDepth};
}

void CheckerBoard::stop_listening() {
    // Release() and OnDestroy() both come here; the flag turns the second call into nothing.
    if (!_listening) return;
    EventManager::Instance().RemoveListener(MessageType::LOCAL_WAVE_UPDATE, wave_listener(this));
    _listening = false;
}

}  // namespace Tezmo
