#include "GameDriver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>

#include "GameApp.h"
#include "StopSignal.h"
#include "data/PlayerProxy.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/role/Monster.h"
#include "game/role/SuperMan.h"
#include "game/sub/TagSub.h"
#include "game/system/RefereeSystem.h"
#include "manager/GameFacade.h"
#include "scene/GameScene.h"
#include "ui/BaseUI.h"

namespace host {

namespace {

using engine::GameObject;

// Breadth first, starting with the root itself: when several active nodes share the name, the one
// nearest the root wins, then the earlier child.
GameObject* find_by_name(GameObject& root, std::string_view name) {
    std::deque<GameObject*> open{&root};
    while (!open.empty()) {
        GameObject* node = open.front();
        open.pop_front();
        if (node->name() == name && node->activeInHierarchy()) return node;
        for (size_t i = 0; i < node->childCount(); ++i)
            open.push_back(node->child(i));
    }
    return nullptr;
}

}  // namespace

void GameDriver::Frame() {
    if (!_frameTimer) {
        _app.Frame(kDelta);
    } else {
        // A steady clock, so a change of the system time can't distort the measurement. Without a
        // timer the clock isn't read at all.
        const auto started = std::chrono::steady_clock::now();
        _app.Frame(kDelta);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        _frameTimer(took.count());
    }
    // Adds the delta the engine reports after the frame rather than kDelta, so GameSeconds follows
    // the engine's time and not the number of frames.
    _gameSeconds += engine::Time::deltaTime();
}

void GameDriver::Frames(long count) {
    for (long i = 0; i < count && !StopSignal::Requested(); ++i)
        Frame();
}

void GameDriver::Wait(float seconds) {
    Frames(FramesFor(seconds));
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, float seconds) {
    const long frames = FramesFor(seconds);
    for (long i = 0; i < frames && !StopSignal::Requested(); ++i) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

long GameDriver::FramesFor(float seconds) {
    return std::lround(std::clamp(static_cast<double>(seconds), 0.0, kMostSeconds) / kDelta);
}

// Remembers the point of each event because Release takes none: the finger lifts where it last
// was. The type is passed as an int, which keeps InputEvent out of the header.
void GameDriver::inject(int type, engine::Vector2 point) {
    _app.backend().Inject({static_cast<engine::InputEvent::Type>(type), point});
    _last = point;
}

void GameDriver::Press(engine::Vector2 point) {
    inject(static_cast<int>(engine::InputEvent::Type::PointerDown), point);
    _pressed = true;
}

void GameDriver::MoveTo(engine::Vector2 point) {
    inject(static_cast<int>(engine::InputEvent::Type::PointerMove), point);
}

void GameDriver::Release() {
    inject(static_cast<int>(engine::InputEvent::Type::PointerUp), _last);
    _pressed = false;
}

std::optional<engine::Vector2> GameDriver::CellPoint(int row, int col) const {
    Tezmo::CheckerBoard* board = Board();
    const engine::Camera* camera = Tezmo::GameFacade::Instance().TzCameraManager().MainCamera();
    // No board, no main camera and no such cell all give the same empty answer, for example
    // between battles.
    if (!board || !camera) return std::nullopt;
    Tezmo::Lattice* cell = board->GetLattice(row, col);
    if (!cell) return std::nullopt;
    const engine::Vector3 screen =
        camera->WorldToScreenPoint(cell->gameObject().transform().position());
    return engine::Vector2{screen.x, screen.y};
}

bool GameDriver::Drag(const std::vector<std::pair<int, int>>& cells) {
    if (cells.empty()) return false;
    // All points are worked out before the finger goes down, so a cell that can't be found returns
    // false without leaving a half-made drag in the game.
    std::vector<engine::Vector2> points;
    for (const auto& [row, col] : cells) {
        const auto point = CellPoint(row, col);
        if (!point) return false;
        points.push_back(*point);
    }
    Press(points.front());
    Frame();
    // One frame for each move, so that the game sees every cell in turn. Three cells take four
    // frames: press, two moves and release. True means the input was sent, not that the game
    // accepted the chain.
    for (size_t i = 1; i < points.size(); ++i) {
        MoveTo(points[i]);
        Frame();
    }
    Release();
    Frame();
    return true;
}

CellContent GameDriver::ContentOf(int row, int col) const {
    Tezmo::CheckerBoard* board = Board();
    Tezmo::Lattice* cell = board ? board->GetLattice(row, col) : nullptr;
    if (!cell) return CellContent::Missing;
    // Only the top object of the cell counts. Whatever is neither hero nor monster is reported as
    // a brick.
    GameObject* top = cell->Peek();
    if (!top) return CellContent::Empty;
    if (top->GetComponent<Tezmo::SuperMan>()) return CellContent::Hero;
    if (top->GetComponent<Tezmo::Monster>()) return CellContent::Monster;
    return CellContent::Brick;
}

GameObject* GameDriver::FindNode(std::string_view name) const {
    const auto views = Tezmo::GameFacade::Instance().TzUIManager().GetShowUIs();
    const size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view head = name.substr(0, slash);
        const std::string_view rest = name.substr(slash + 1);
        // First reads the part before the slash as a view's name. If several shown views bear that
        // name, each is tried until one has the node active.
        for (Tezmo::BaseUI* view : views) {
            if (Tezmo::UITypeName(view->GetUIType()) != head) continue;
            GameObject* node = view->gameObject().FindPath(rest);
            if (node && node->activeInHierarchy()) return node;
        }
        // A view's name says where to look: that view is not shown, or has no such node.
        if (Tezmo::IsUITypeName(head)) return nullptr;
    }
    // Reached by plain names and by paths whose first part names no view. The first shown view
    // with a match wins.
    for (Tezmo::BaseUI* view : views) {
        GameObject* node = slash == std::string_view::npos ? find_by_name(view->gameObject(), name)
                                                           : view->gameObject().FindPath(name);
        if (node && node->activeInHierarchy()) return node;
    }
    return nullptr;
}

std::optional<engine::Vector2> GameDriver::NodePoint(std::string_view name) const {
    GameObject* node = FindNode(name);
    if (!node) return std::nullopt;
    return centre_of(*node);
}

bool GameDriver::Tap(std::string_view name) {
    GameObject* node = FindNode(name);
    if (!node) return false;
    TapNode(*node);
    return true;
}

// Press and release fall in separate frames so that the game sees both. `node` isn't used after
// the press, so the tap may close the view that owns it.
void GameDriver::TapNode(GameObject& node) {
    Press(centre_of(node));
    Frame();
    Release();
    Frames(2);
}

engine::Vector2 GameDriver::centre_of(GameObject& node) {
    const engine::RectF rect = engine::RectTransform::Of(node).ScreenRect();
    return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
}

std::optional<std::string> GameDriver::LabelOf(std::string_view name) const {
    GameObject* node = FindNode(name);
    // The Text must sit on the named node itself; one on a child isn't looked for.
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text) return std::nullopt;
    return text->text();
}

bool GameDriver::IsOnScreen(std::string_view name) const {
    GameObject* node = FindNode(name);
    if (!node) return false;
    const engine::RectF rect = engine::RectTransform::Of(*node).ScreenRect();
    const engine::RectF screen = engine::Screen::viewport();
    // The comparisons are strict, so an element that only touches the viewport's edge doesn't
    // count as on screen.
    return rect.x < screen.x + screen.w && rect.x + rect.w > screen.x &&
           rect.y < screen.y + screen.h && rect.y + rect.h > screen.y;
}

bool GameDriver::IsViewShown(std::string_view viewName) const {
    const std::vector<std::string_view> shown = ShownViews();
    return std::find(shown.begin(), shown.end(), viewName) != shown.end();
}

std::vector<std::string_view> GameDriver::ShownViews() const {
    std::vector<std::string_view> names;
    ShownViews(names);
    return names;
}

void GameDriver::ShownViews(std::vector<std::string_view>& names) const {
    names.clear();
    Tezmo::GameFacade::Instance().TzUIManager().ForEachShownUI([&names](const Tezmo::BaseUI* view) {
        names.push_back(Tezmo::UITypeName(view->GetUIType()));
    });
}

std::string GameDriver::SceneName() const {
    const auto& scene = Tezmo::GameFacade::Instance().TzSceneManager().Scene();
    return scene ? scene->SceneName : std::string();
}

Tezmo::RefereeSystem* GameDriver::Referee() {
    const auto& scene = Tezmo::GameFacade::Instance().TzSceneManager().Scene();
    // Null in any scene other than a GameScene, and when there is no scene; Hero then returns null
    // too.
    auto* battle = dynamic_cast<Tezmo::GameScene*>(scene.get());
    return battle ? battle->Referee() : nullptr;
}

Tezmo::CheckerBoard* GameDriver::Board() {
    Tezmo::RefereeSystem* referee = Referee();
    // Prefers the referee's board and searches the world only when there is no referee or it has
    // no board.
    if (referee && referee->GetCheckerBoard()) return referee->GetCheckerBoard();
    return engine::World::Instance().FindObjectOfType<Tezmo::CheckerBoard>();
}

Tezmo::SuperMan* GameDriver::Hero() {
    Tezmo::RefereeSystem* referee = Referee();
    return referee ? referee->GetSuperMan() : nullptr;
}

// Also 0 when there is no player yet; call Player to tell that from an empty purse.
int GameDriver::SavedCoins() {
    const Tezmo::PlayerProxy* player = Player();
    return player ? player->Coin() : 0;
}

Tezmo::PlayerProxy* GameDriver::Player() {
    auto proxy = Tezmo::GameFacade::Instance().TzMvcFacade().GetProxy(Tezmo::PlayerProxy::NAME);
    return dynamic_cast<Tezmo::PlayerProxy*>(proxy.get());
}

}  // namespace host
