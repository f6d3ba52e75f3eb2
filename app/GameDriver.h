#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "CellContent.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {
class BaseUI;
class CheckerBoard;
class GameApp;
class PlayerProxy;
class RefereeSystem;
class SuperMan;
}  // namespace Tezmo

namespace host {

// Drives the running game as a player does: frames at the fixed delta, a finger on board
// cells and on view elements, and what the screen shows. Scripts and the autoplay bot both
// go through it, so they meet the game exactly as a person would.
class GameDriver {
public:
    static constexpr float kDelta = 1.0f / 60.0f;
    // The longest wait one step may ask for: a day.
    static constexpr double kMostSeconds = 86400.0;

    explicit GameDriver(Tezmo::GameApp& app) : _app(app) {}

    void Frame();
    // These stop early, after the frame they are in, when the host is asked to stop.
    void Frames(long count);
    // Frames for `seconds` at the fixed delta, whatever the time scale.
    void Wait(float seconds);
    // Runs frames until `condition` holds, at most `seconds` of frames; whether it held.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    // The frames `seconds` last at the fixed delta (at most a day's).
    static long FramesFor(float seconds);
    double GameSeconds() const { return _gameSeconds; }
    // Called after every frame with the real seconds the frame took (for measurements).
    void SetFrameTimer(std::function<void(double)> timer) { _frameTimer = std::move(timer); }
    Tezmo::GameApp& app() { return _app; }

    // The finger, in output pixels. Each call is seen by the next frame.
    void Press(engine::Vector2 point);
    void MoveTo(engine::Vector2 point);
    void Release();
    bool IsPressed() const { return _pressed; }

    // The screen point of a board cell's centre, when the battle board has that cell.
    std::optional<engine::Vector2> CellPoint(int row, int col) const;
    // Presses on the first cell, moves through the others a frame apart, releases.
    bool Drag(const std::vector<std::pair<int, int>>& cells);
    CellContent ContentOf(int row, int col) const;

    // A shown view's element: "Name" anywhere in the shown views, "View/path/to/node" below
    // that view, or "path/to/node" below any shown view.
    engine::GameObject* FindNode(std::string_view name) const;
    // The screen point of an element's centre, when it is on screen.
    std::optional<engine::Vector2> NodePoint(std::string_view name) const;
    // Presses and releases on the centre of an element that is on screen.
    bool Tap(std::string_view name);
    // Presses on the centre of `node`, releases in the next frame, then plays two more.
    void TapNode(engine::GameObject& node);
    std::optional<std::string> LabelOf(std::string_view name) const;
    // Whether an element is shown and some of it lies inside the game's part of the screen.
    bool IsOnScreen(std::string_view name) const;
    bool IsViewShown(std::string_view viewName) const;
    // The names of the views shown now, in the order they were shown.
    std::vector<std::string_view> ShownViews() const;
    // The same into `names`, which keeps its storage for the next look.
    void ShownViews(std::vector<std::string_view>& names) const;

    std::string SceneName() const;
    static Tezmo::RefereeSystem* Referee();
    static Tezmo::CheckerBoard* Board();
    static Tezmo::SuperMan* Hero();
    // The coins in the player's save.
    static int SavedCoins();
    // The player's save, or null before the game has registered it.
    static Tezmo::PlayerProxy* Player();

private:
    void inject(int type, engine::Vector2 point);
    static engine::Vector2 centre_of(engine::GameObject& node);

    Tezmo::GameApp& _app;
    double _gameSeconds = 0.0;
    bool _pressed = false;
    engine::Vector2 _last;
    std::function<void(double)> _frameTimer;
};

}  // namespace host
