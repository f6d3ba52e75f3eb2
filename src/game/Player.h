#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/InputEvent.h"
#include "engine/core/Object.h"
#include "engine/input/Physics.h"
#include "engine/input/Ray.h"
#include "engine/routine/Routine.h"
#include "game/Coordinate.h"
#include "game/IAction.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Tezmo {

class ColorTag;
class IChain;
class IHeroStrength;
class ISkill;
class Lattice;
class Locator;
class SuperMan;

// The player's phase: while it is ready, the pointer drags a chain of neighbouring cells from
// the hero (bricks of one colour, or monsters) and every change is announced to the board
// widgets and the battle screen; on release the hero walks the chain, striking what stands on
// it, fires his skills, and the phase ends with "LOCAL_END_ACTION".
class Player : public IAction {
public:
    static constexpr const char* kEyeName = "MainCamera";
    static constexpr const char* kChessLayer = "Lattice";
    static constexpr const char* kSelectedName = "selected";
    static constexpr float kRayDistance = 100.0f;
    static constexpr float kLinkZ = 2.0f;
    static constexpr float kTurnWait = 0.1f;
    static constexpr float kMoveWait = 0.03f;
    static constexpr float kRetreatWait = 0.2f;
    static constexpr float kEndWait = 0.8f;
    // The normal attack, whose reach the chain end shows, and the chain that widens it.
    static constexpr int kNormalAttackId = 7;
    static constexpr int kExtraTargetChainId = 10;

    Player();
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    ActionSequence Sequence() const override { return _sequence; }
    // The phase begins: input is taken from now until the walk ends.
    void Excute() override;
    void SetLocator(Locator* locator);
    // Once a frame, from the referee: follows every pointer sample of the frame in order, so a
    // press and a move in one frame start at the pressed cell and a fast drag links each cell
    // it crosses, by the same rules as a slow one.
    void OnUpdate();

    bool IsReady() const { return _ready; }
    bool IsPlaying() const { return _isPlaying; }
    // The chain's cells in order, the one next to the hero first.
    std::vector<engine::GameObject*> Targets() const;

    // The grid distance of two cell addresses: a diagonal step counts 1.41.
    static float get_two_distance(Coordinate a, Coordinate b);

private:
    using LinkList = std::vector<engine::Ref<engine::GameObject>>;

    // Whether the pointer (or a sample of it) is over a raycast target of the views' canvas.
    bool CheckGuiRaycastObjects() const;
    // Whether a view other than the battle screen is up and so takes the pointer.
    static bool is_dialog_shown();
    // Takes back every cell of the chain, last first, and lets the hero go.
    void cancle_all_links();
    bool CheckGuiRaycastObjects(engine::Vector2 position) const;
    void follow_events(std::span<const engine::InputEvent> events);
    void raycast_board();
    void raycast_board(engine::Vector2 position);
    // Every cell the pointer crossed between two samples, in order.
    void sweep_board(engine::Vector2 from, engine::Vector2 to);
    void enter_node(engine::GameObject* node);
    void get_gameObject_event(engine::GameObject* cell);
    void touch_hero_cell(Lattice& cell);
    bool get_qualified_prove(Coordinate coordinate, const Lattice& cell) const;
    void on_send_tip(Coordinate coordinate, const Lattice& cell) const;
    void pickup(Lattice& cell);
    void putdown(Lattice& cell);
    void on_cancle_link(Lattice& cell);
    void on_hand_up();
    void load_lattice_links(const Lattice& from, Lattice& to);
    void cancle_lattice_link(const Lattice& lattice);
    void set_super_hold(SuperMan* hero, bool status);
    std::vector<engine::GameObject*> get_skill_range(int row, int col) const;
    void calc_pred_damage() const;
    engine::Routine attack();

    // The walk's steps.
    void step_onto(SuperMan& hero, Lattice& from, Lattice& to, const char* what) const;
    static void place_smoke(const SuperMan& hero);
    void finish_walk();

    SuperMan* hero() const;
    Lattice* hero_cell() const;
    Coordinate hero_coordinate() const;
    bool is_hero_cell(const Lattice& cell) const;
    int index_of(const Lattice& cell) const;
    Lattice* cell_at(size_t index) const;
    void mark_selected(Lattice& cell) const;
    static void return_selected(Lattice& cell);
    void set_main_color(ColorTag* color);
    void send_acc_display(const std::vector<engine::GameObject*>& monsters) const;
    IHeroStrength* hero_strength() const;
    std::shared_ptr<ISkill> normal_attack() const;
    std::shared_ptr<IChain> extra_target_chain(const ISkill& normalAttack) const;
    LinkList* find_links(const Lattice& lattice);

    ActionSequence _sequence = ActionSequence::Player;
    bool _ready = false;
    bool _isPlaying = false;
    engine::Ref<engine::Camera> _eye;
    engine::Ray _ray;
    engine::RaycastHit _raycastHit;
    std::string _chessLayer = kChessLayer;
    engine::Ref<engine::GameObject> _curNode;
    // The pointer as the samples left it: held, and where the last sample was.
    bool _held = false;
    std::optional<engine::Vector2> _lastSample;
    engine::Ref<Locator> _locator;
    Coordinate _coordinate;
    engine::Ref<ColorTag> _mainColor;
    engine::Ref<engine::GameObject> _holdNode;
    std::vector<engine::Ref<engine::GameObject>> _targets;
    std::vector<engine::Ref<engine::GameObject>> _skillNormalTargets;
    // One entry per chain cell: its link point, its arrows, the second link point.
    std::vector<std::pair<engine::Ref<Lattice>, LinkList>> _links;
    engine::RoutineHandle _walk;
};

}  // namespace Tezmo
