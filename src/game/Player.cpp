#include "game/Player.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

#include "common/CoroutineRunner.h"
#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenSweep.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycast.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/role/IComboFactor.h"
#include "game/role/IHeroStrength.h"
#include "game/role/Man.h"
#include "game/role/Monster.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/ISkill.h"
#include "game/role/Skill/SkillBuff.h"
#include "game/role/StrengthSystemSource.h"
#include "game/role/SuperMan.h"
#include "game/sub/ColorTag.h"
#include "game/sub/FocusWidget.h"
#include "game/sub/Locator.h"
#include "game/sub/OccupyTag.h"
#include "game/sub/TagSub.h"
#include "game/system/DamageSystem.h"
#include "game/system/EffectSystem.h"
#include "game/system/RunReporter.h"
#include "game/system/StrengthSystem.h"
#include "manager/GameFacade.h"
#include "manager/TzUIManager.h"
#include "manager/TzVibrateManager.h"
#include "third/EventManager.h"
#include "ui/BaseUI.h"

namespace Tezmo {

namespace {

using MonsterList = std::vector<engine::GameObject*>;

void send(const char* message, const MessageData& data = EmptyMessageData()) {
    EventManager::Instance().SendMessage(message, data);
}

Lattice* lattice_of(const engine::Ref<engine::GameObject>& node) {
    engine::GameObject* object = node.Get();
    return object ? object->GetComponent<Lattice>() : nullptr;
}

template <class T>
T* top_component(const Lattice& cell) {
    // Only the top counts: while the hero stands on a monster's cell, the answer is about the
    // hero.
    engine::GameObject* top = cell.Peek();
    return top ? top->GetComponent<T>() : nullptr;
}

void set_selected(Lattice& cell, bool selected) {
    if (auto* tag = cell.GetComponent<OccupyTag>()) tag->SetSelected(selected);
}

// Where an actor stands when it stands on the cell: in front of it by the row's depth.
engine::Vector3 stand_position(const Lattice& cell) {
    // The offset grows with the row: 0.3 for row 0, 3.3 for row 10.
    engine::Vector3 position = cell.transform().position();
    position.z -= CheckerBoard::GetRowZ(cell.Row());
    return position;
}

// False for null, for a brick, for an actor without attributes and for one with no health left;
// attack() relies on this to tell a cleared cell from a held one.
bool is_living_actor(const engine::GameObject* node) {
    const Man* actor = node ? node->GetComponent<Man>() : nullptr;
    return actor && actor->Attr() && actor->Attr()->Hp > 0;
}

bool is_under(const engine::GameObject* node, const engine::GameObject* ancestor) {
    // The node itself counts as being under the ancestor.
    for (; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

std::string name_of_top(const Lattice& cell) {
    const engine::GameObject* top = cell.Peek();
    return top ? top->name() : std::string("null");
}

}  // namespace

Player::Player() {
    _eye = engine::Camera::Find(kEyeName);
    if (!_eye)
        engine::Log::Warning("Player: no camera on '{}', the board takes no touches", kEyeName);
}

Player::~Player() {
    // The walk runs on the shared runner, which outlives the battle; it must not outlive us.
    if (_walk) engine::RoutineRunner::Instance().Stop(_walk);
}

void Player::Excute() {
    _ready = true;
    // A finger that went down before the phase is followed from where it is now.
    _held = engine::Input::GetMouseButton();
    _lastSample.reset();
}

void Player::SetLocator(Locator* locator) {
    _locator = locator;
    // With an empty chain the hero's cell is its end, so the first touched cell is measured
    // against it.
    _coordinate = hero_coordinate();
}

std::vector<engine::GameObject*> Player::Targets() const {
    // Cells destroyed since they were picked up are left out, so the result can be shorter than
    // the chain.
    std::vector<engine::GameObject*> cells;
    for (const auto& target : _targets) {
        if (engine::GameObject* cell = target.Get()) cells.push_back(cell);
    }
    return cells;
}

void Player::OnUpdate() {
    if (!_ready || _isPlaying) return;
    // A dialog that opened over a drawn chain takes the finger: its release must not walk
    // the chain later, so the chain goes as on an empty release.
    if (!_targets.empty() && is_dialog_shown()) {
        cancle_all_links();
        return;
    }
    const std::span<const engine::InputEvent> events = engine::Input::pointerEvents();
    if (!events.empty()) {
        follow_events(events);
        return;
    }
    // Only a held or released pointer can act on the board, so only then is the UI asked.
    if (!engine::Input::GetMouseButton() && !engine::Input::GetMouseButtonUp()) return;
    if (CheckGuiRaycastObjects()) return;
    if (engine::Input::GetMouseButton()) raycast_board();
    if (engine::Input::GetMouseButtonUp()) {
        _curNode = nullptr;
        on_hand_up();
    }
}

bool Player::is_dialog_shown() {
    bool shown = false;
    GameFacade::Instance().TzUIManager().ForEachShownUI([&shown](const BaseUI* view) {
        if (view->GetUIType() != UIType::BattleUI && !view->IsHiding()) shown = true;
    });
    return shown;
}

void Player::cancle_all_links() {
    while (!_targets.empty()) {
        Lattice* last = cell_at(_targets.size() - 1);
        if (!last) {
            _targets.pop_back();
            continue;
        }
        on_cancle_link(*last);
    }
    _curNode = nullptr;
    on_hand_up();
}

void Player::follow_events(std::span<const engine::InputEvent> events) {
    using Type = engine::InputEvent::Type;
    for (const engine::InputEvent& event : events) {
        const std::optional<engine::Vector2> from = _lastSample;
        _lastSample = event.position;
        const bool wasHeld = _held;
        if (event.type == Type::PointerDown) _held = true;
        if (event.type == Type::PointerUp) {
            _held = false;
            _lastSample.reset();
        }
        if (!wasHeld && !_held) continue;
        // Over the views the board takes nothing, sample by sample (a release there included).
        if (CheckGuiRaycastObjects(event.position)) continue;
        if (event.type == Type::PointerUp) {
            _curNode = nullptr;
            on_hand_up();
        } else if (event.type == Type::PointerMove && from) {
            sweep_board(*from, event.position);
        } else {
            raycast_board(event.position);
        }
        if (_isPlaying || !_ready) return;
    }
}

bool Player::CheckGuiRaycastObjects() const {
    return CheckGuiRaycastObjects(engine::Input::mousePosition());
}

bool Player::CheckGuiRaycastObjects(engine::Vector2 position) const {
    // The views' root is asked for only once something is under the pointer: asking makes one
    // when there is none yet.
    const engine::GameObject* canvas = nullptr;
    const auto onTheViews = [&canvas](const engine::Graphic& graphic) {
        if (!canvas) canvas = GameFacade::Instance().TzUIManager().GetCanvas();
        return canvas && is_under(&graphic.gameObject(), canvas);
    };
    return engine::UiRaycast::TopMost(position, onTheViews) != nullptr;
}

void Player::raycast_board() {
    raycast_board(engine::Input::mousePosition());
}

void Player::raycast_board(engine::Vector2 position) {
    const engine::Camera* eye = _eye.Get();
    if (!eye) return;
    _ray = eye->ScreenPointToRay(position);
    if (!engine::Physics::Raycast(_ray, _chessLayer, kRayDistance, _raycastHit)) return;
    enter_node(_raycastHit.gameObject());
}

void Player::sweep_board(engine::Vector2 from, engine::Vector2 to) {
    const engine::Camera* eye = _eye.Get();
    if (!eye) return;
    for (const auto& collider : engine::ScreenSweep::Cast(*eye, from, to, _chessLayer)) {
        // A cell may end the chain (or the phase) on the way; the rest of the way is not taken.
        if (_isPlaying || !_ready) return;
        if (collider) enter_node(&collider->gameObject());
    }
}

void Player::enter_node(engine::GameObject* node) {
    if (!node) return;
    if (_curNode && _curNode.Get() == node) return;
    _curNode = node;
    get_gameObject_event(node);
}

void Player::get_gameObject_event(engine::GameObject* node) {
    Lattice* cell = node ? node->GetComponent<Lattice>() : nullptr;
    if (!cell || !cell->Peek()) return;
    send(MessageType::LOCAL_LINKTAG_DISPLAY, {true});
    // Handled before the other checks, because the hero's cell is never a link of the chain.
    if (is_hero_cell(*cell)) {
        touch_hero_cell(*cell);
        return;
    }
    on_send_tip(_coordinate, *cell);
    if (!get_qualified_prove(_coordinate, *cell)) return;
    // A cell already in the chain means the pointer is going back over it, so it may shorten the
    // chain but is never added twice.
    if (index_of(*cell) >= 0) {
        putdown(*cell);
    } else {
        pickup(*cell);
    }
}

// Going back to the hero undoes a chain of one link; a longer chain is left alone. With the chain
// empty he takes his hold pose, and the monsters in reach of his own cell are shown.
void Player::touch_hero_cell(Lattice& cell) {
    if (_targets.size() == 1) {
        if (Lattice* only = cell_at(0)) on_cancle_link(*only);
    }
    if (!_targets.empty()) return;
    set_super_hold(hero(), true);
    send_acc_display(get_skill_range(cell.Row(), cell.Col()));
}

// A cell may be linked when it is at most one step away, diagonals included, its top allows it,
// and the colours agree. A top without a colour, or a chain that has none yet, fits everything: a
// monster without a ColorTag can join a red chain.
bool Player::get_qualified_prove(Coordinate coordinate, const Lattice& cell) const {
    if (std::abs(cell.Row() - coordinate.X) >= 2 || std::abs(cell.Col() - coordinate.Y) >= 2)
        return false;
    const TagSub* tags = top_component<TagSub>(cell);
    if (!tags || !tags->IsOperator()) return false;
    const ColorTag* color = top_component<ColorTag>(cell);
    const ColorTag* main = _mainColor.Get();
    return !color || !main || color->GetColorType() == main->GetColorType();
}

void Player::on_send_tip(Coordinate coordinate, const Lattice& cell) const {
    // The tip is only for a first link out of the hero's reach; once a chain exists, a distant
    // cell is ignored silently.
    if (!_targets.empty()) return;
    if (std::abs(cell.Row() - coordinate.X) < 2 && std::abs(cell.Col() - coordinate.Y) < 2) return;
    const Locator* locator = _locator.Get();
    engine::GameObject* heroNode = locator ? &locator->gameObject() : nullptr;
    send(MessageType::LOCAL_LINK_TIP, {heroNode});
}

void Player::putdown(Lattice& cell) {
    const int index = index_of(cell);
    // Only the next-to-last link shortens the chain, and by one: with 4 links, touching index 2
    // drops index 3, while touching index 1 or 3 does nothing.
    if (index < 0 || static_cast<size_t>(index) + 2 != _targets.size()) return;
    if (Lattice* last = cell_at(_targets.size() - 1)) on_cancle_link(*last);
}

void Player::pickup(Lattice& cell) {
    GameFacade::Instance().TzVibrateManager().Virate();
    // Added first, since the code below reads the size with this cell in it: 1 means the first
    // link, and size - 2 is the link before.
    _targets.emplace_back(&cell.gameObject());
    set_selected(cell, true);
    if (auto* focus = top_component<FocusWidget>(cell)) focus->Focus();
    mark_selected(cell);

    const Lattice* from = nullptr;
    if (_targets.size() == 1) {
        send(MessageType::LOCAL_ALLHPWIDGET_STATUS, {true});
        SuperMan* man = hero();
        if (man) man->Turn(cell.transform().position());
        set_super_hold(man, true);
        // The first line starts at the hero, who is not in _targets himself.
        from = hero_cell();
    } else {
        from = cell_at(_targets.size() - 2);
    }
    if (from) load_lattice_links(*from, cell);

    // The first coloured top fixes the chain's colour, which need not be the first link: after a
    // monster without a colour, the next brick decides.
    if (!_mainColor) {
        if (ColorTag* color = top_component<ColorTag>(cell)) set_main_color(color);
    }
    if (_mainColor) send(MessageType::LOCAL_FOCUS_MAINCOLOR, {true, &cell});

    // Set before get_skill_range(), which sorts the monsters by their distance from _coordinate.
    _coordinate = Coordinate(cell.Row(), cell.Col());
    send(MessageType::LOCAL_FOCUS_COORDINATE, {_coordinate});
    const MonsterList reach = get_skill_range(cell.Row(), cell.Col());
    // calc_pred_damage() reads this list, so it must be renewed before that call.
    _skillNormalTargets.assign(reach.begin(), reach.end());
    send_acc_display(reach);
    send(MessageType::LOCAL_COMBO_UPDATE, {static_cast<int>(_targets.size())});
    calc_pred_damage();
    send(MessageType::LOCAL_SUPERMAN_MOVE, {_coordinate});
}

void Player::on_cancle_link(Lattice& cell) {
    set_selected(cell, false);
    cancle_lattice_link(cell);
    if (auto* focus = top_component<FocusWidget>(cell)) focus->Restore();
    return_selected(cell);

    const ColorTag* color = top_component<ColorTag>(cell);
    // Compares the tag itself, not its colour: in a chain of three red bricks only taking back the
    // first one frees the colour.
    const bool fixedTheColor = color && color == _mainColor.Get();
    const bool colourlessWithoutColor = !color && !_mainColor;
    if (fixedTheColor || colourlessWithoutColor) {
        send(MessageType::LOCAL_FOCUS_MAINCOLOR, {false});
        set_main_color(nullptr);
    }

    // Erased only now; from here on the size and the last link describe the shortened chain.
    const int index = index_of(cell);
    if (index >= 0) _targets.erase(_targets.begin() + index);

    // Only touch_hero_cell() can empty the chain here, as putdown() needs two links; it shows the
    // reach from the hero's cell itself afterwards.
    if (_targets.empty()) {
        send(MessageType::LOCAL_ALLHPWIDGET_STATUS, {false});
        _coordinate = hero_coordinate();
    } else if (const Lattice* last = cell_at(_targets.size() - 1)) {
        _coordinate = Coordinate(last->Row(), last->Col());
        // The reach moves back to the new end of the chain; _coordinate is set first for the
        // sorting, as in pickup().
        const MonsterList reach = get_skill_range(last->Row(), last->Col());
        _skillNormalTargets.assign(reach.begin(), reach.end());
        send_acc_display(reach);
        send(MessageType::LOCAL_FOCUS_COORDINATE, {_coordinate});
    }
    send(MessageType::LOCAL_COMBO_UPDATE, {static_cast<int>(_targets.size())});
    calc_pred_damage();
    send(MessageType::LOCAL_SUPERMAN_MOVE, {_coordinate});
}

void Player::on_hand_up() {
    send(MessageType::LOCAL_LINKTAG_DISPLAY, {false});
    _skillNormalTargets.clear();
    // Nothing was linked, so there is no walk and the phase stays open for another try.
    if (_targets.empty()) {
        set_super_hold(hero(), false);
        send_acc_display({});
        return;
    }
    // Takes off the marks and lines but leaves _targets filled, because attack() still has to walk
    // it.
    for (size_t i = 0; i < _targets.size(); ++i) {
        Lattice* cell = cell_at(i);
        if (!cell) continue;
        set_selected(*cell, false);
        return_selected(*cell);
        cancle_lattice_link(*cell);
    }
    send(MessageType::LOCAL_FOCUS_MAINCOLOR, {false});
    send_acc_display({});
    set_main_color(nullptr);
    // The handle is kept so that the destructor can stop the walk.
    _walk = CoroutineRunner::Instance()->StartRoutine(attack());
}

void Player::load_lattice_links(const Lattice& from, Lattice& to) {
    // Each cell has at most one set of links, stored under the cell the line leads to;
    // cancle_lattice_link() finds it by that cell.
    if (find_links(to)) return;
    const engine::Vector3 a = from.transform().position();
    const engine::Vector3 b = to.transform().position();
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // A side neighbour differs by 1 in row and column together, a diagonal one by 2; the longer
    // diagonal gets 4 arrows instead of 3.
    const bool orthogonal = std::abs(to.Row() - from.Row()) + std::abs(to.Col() - from.Col()) == 1;
    const int n = orthogonal ? 3 : 4;
    const float k = orthogonal ? 0.04f : 0.08f;
    const float s = d / static_cast<float>(n) - k;
    // Counted from the x axis, anticlockwise: 0 for a cell to the right, 90 for one straight
    // above, 135 for up and left.
    const float degrees = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;

    EffectSystem& effects = EffectSystem::Instance();
    LinkList links;
    auto place = [&links](engine::GameObject* node, engine::Vector3 at) {
        if (!node) return;
        node->transform().SetPosition(at);
        links.emplace_back(node);
    };
    // The list order is point, arrows, point. cancle_lattice_link() tells points from arrows by
    // position alone, so both must change together.
    place(effects.GetLinePoint(), {a.x, a.y, kLinkZ});
    for (int i = 1; i <= n; ++i) {
        engine::GameObject* arrow = effects.GetLineArrow();
        const float step = static_cast<float>(i) * s;
        place(arrow, {a.x + step * dx, a.y + step * dy, kLinkZ});
        if (arrow) arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    }
    place(effects.GetLinePoint(), {b.x, b.y, kLinkZ});
    _links.emplace_back(&to, std::move(links));
}

void Player::cancle_lattice_link(const Lattice& lattice) {
    const auto entry = std::find_if(_links.begin(), _links.end(), [&lattice](const auto& each) {
        return each.first.Raw() == &lattice;
    });
    if (entry == _links.end()) return;
    LinkList& links = entry->second;
    EffectSystem& effects = EffectSystem::Instance();
    // The first and last entries are points and go back as such; of five entries the three left in
    // between are arrows.
    if (!links.empty()) {
        effects.ReturnPoint(links.front().Get());
        links.erase(links.begin());
    }
    if (!links.empty()) {
        effects.ReturnPoint(links.back().Get());
        links.pop_back();
    }
    for (auto arrow = links.rbegin(); arrow != links.rend(); ++arrow)
        effects.ReturnArrow(arrow->Get());
    // Without this, load_lattice_links() would find the old entry and draw no line when the cell
    // is picked up again.
    _links.erase(entry);
}

void Player::set_super_hold(SuperMan* hero, bool status) {
    if (!hero) return;
    hero->Hold(status);
    EffectSystem& effects = EffectSystem::Instance();
    // At most one hold effect exists: holding twice makes no second one, and letting go without
    // one returns nothing.
    if (status && !_holdNode) {
        _holdNode = effects.GetHold();
        if (engine::GameObject* hold = _holdNode.Get())
            hold->transform().SetPosition(hero->transform().position());
    } else if (!status && _holdNode) {
        effects.ReturnHold(_holdNode.Get());
        _holdNode = nullptr;
    }
}

std::vector<engine::GameObject*> Player::get_skill_range(int row, int col) const {
    MonsterList monsters;
    const std::shared_ptr<ISkill> normal = normal_attack();
    if (!normal) return monsters;
    int limit = 1;
    // The chain's strength is the number of extra targets: a value of 2 allows 3 monsters, and
    // without the chain it is one.
    if (const std::shared_ptr<IChain> chain = extra_target_chain(*normal))
        limit = static_cast<int>(chain->GetStrengthValue()) + 1;

    for (const Lattice* cell : normal->GetAtkLattices(Coordinate(row, col))) {
        engine::GameObject* top = cell ? cell->Peek() : nullptr;
        if (top && top->GetComponent<Monster>()) monsters.push_back(top);
    }
    // Distances are measured from _coordinate, not from row and col, so callers set it to that
    // cell beforehand.
    const Coordinate end = _coordinate;
    auto distance = [end](const engine::GameObject* monster) {
        const auto* locator = monster->GetComponent<Locator>();
        // A monster without a Locator counts as distance 0 and so comes first.
        const Coordinate anchor = locator ? Coordinate(locator->X(), locator->Y()) : end;
        return get_two_distance(anchor, end);
    };
    // A stable sort keeps monsters at equal distance in the order of the attack cells, so the cut
    // below gives the same choice each time.
    std::stable_sort(monsters.begin(), monsters.end(),
                     [&distance](const engine::GameObject* a, const engine::GameObject* b) {
                         return distance(a) < distance(b);
                     });
    while (!monsters.empty() && static_cast<int>(monsters.size()) > limit)
        monsters.pop_back();
    return monsters;
}

float Player::get_two_distance(Coordinate a, Coordinate b) {
    const int dr = std::abs(a.X - b.X);
    const int dc = std::abs(a.Y - b.Y);
    // The smaller difference is walked diagonally at 1.41 a step, the rest straight: 3 rows and 1
    // column make 1.41 + 2 = 3.41.
    const int m = std::min(dr, dc);
    return 1.41f * static_cast<float>(m) + static_cast<float>(dr + dc - 2 * m);
}

void Player::calc_pred_damage() const {
    if (_targets.empty()) return;
    std::map<engine::GameObject*, int> damages;
    const SuperMan* man = hero();
    const IAttr* heroAttr = man ? man->Attr() : nullptr;
    if (heroAttr) {
        const IComboFactor* combo = man->GetComponent<IComboFactor>();
        // The combo's bonus is a fraction: 0.2 makes the factor 1.2, and without a combo component
        // it is 1.
        const float factor = 1.0f + (combo ? combo->DamageAddPer() : 0.0f);
        IHeroStrength* strength = hero_strength();
        for (size_t i = 0; i < _targets.size(); ++i) {
            const Lattice* cell = cell_at(i);
            engine::GameObject* top = cell ? cell->Peek() : nullptr;
            // Bricks are passed over; only actors in the chain get a number.
            if (!top || !top->GetComponent<Man>()) continue;
            // Added up, not replaced, as the same monster may be met in the chain and again as a
            // target of the skill.
            damages[top] +=
                DamageSystem::GetDamage(*heroAttr, factor, DamageSystem::GetArmorOf(top), strength);
        }
        std::vector<DamageSystem::SkillBuffValue> buffs;
        if (const std::shared_ptr<ISkill> normal = normal_attack()) {
            for (const auto& buff : normal->GetBuffs()) {
                // Other kinds of buff the attack carries are left out of the prediction.
                if (dynamic_cast<const SkillBuff*>(buff.get()))
                    buffs.push_back({buff->GetAttribute(), buff->GetValue()});
            }
        }
        const IAttr skillAttr = DamageSystem::GetSkillAttr(*heroAttr, buffs, strength);
        for (const auto& target : _skillNormalTargets) {
            engine::GameObject* monster = target.Get();
            if (!monster) continue;
            // The strengths already went into skillAttr, so no totals are passed here; the cast
            // gives the null its type for choosing the overload.
            damages[monster] +=
                DamageSystem::GetDamage(skillAttr, factor, DamageSystem::GetArmorOf(monster),
                                        static_cast<const BuffTotals*>(nullptr));
        }
    }
    send(MessageType::LOCAL_DAMAGE_PREP, {damages});
}

engine::Routine Player::attack() {
    _isPlaying = true;
    RunReporter::Instance().NoteChain(static_cast<int>(_targets.size()));
    engine::Ref<SuperMan> man = hero();
    set_super_hold(man.Get(), false);
    engine::Ref<Lattice> last = hero_cell();
    engine::Ref<Lattice> cur;
    bool retreat = false;

    for (size_t i = 0; i < _targets.size() && man; ++i) {
        cur = cell_at(i);
        if (!cur) continue;
        const engine::Ref<engine::GameObject> struck = cur->Peek();
        const bool isLast = i + 1 == _targets.size();
        man->SetAtkStage(isLast ? SuperMan::kLastStage : SuperMan::kStabStage);
        man->Turn(cur->transform().position());
        co_await engine::WaitForSeconds(kTurnWait);
        if (!man || !cur) break;
        man->Move(stand_position(*cur));
        co_await engine::WaitForSeconds(kMoveWait);
        if (!man || !cur) break;
        man->Attack(struck.Get());
        if (Lattice* from = hero_cell()) step_onto(*man, *from, *cur, ">>>> super move:");

        engine::GameObject* hit = struck.Get();
        if (isLast && hit && hit->GetComponent<Monster>() && is_living_actor(hit)) {
            man->Idle();
            co_await engine::WaitForSeconds(kRetreatWait);
            retreat = true;
            break;
        }
        if (!is_living_actor(hit)) last = cur.Get();
    }

    if (retreat && man && cur && last) {
        man->Retreat(stand_position(*last));
        co_await engine::WaitForSeconds(man ? man->GetAnimationDuration("back") : 0.0f);
        if (man && cur && last) {
            place_smoke(*man);
            step_onto(*man, *cur, *last, ">>>> super retreat:");
        }
    }

    if (man) {
        const engine::RoutineHandle skills = man->StartSkills();
        co_await skills;
    }
    _coordinate = hero_coordinate();
    _targets.clear();
    co_await engine::WaitForSeconds(kEndWait);
    finish_walk();
    co_await engine::NextFrame();
    send(MessageType::LOCAL_COMBO_UPDATE, {0});
    send(MessageType::LOCAL_END_ACTION);
}

void Player::step_onto(SuperMan& hero, Lattice& from, Lattice& to, const char* what) const {
    // Takes off the top without looking, so the hero must be the top of the cell he leaves; a
    // monster under him stays there.
    from.Pop();
    to.Push(&hero.gameObject());
    engine::Log::Info("{}{}|{}--{}", what, to.Row(), to.Col(), name_of_top(to));
    if (Locator* locator = _locator.Get()) locator->SetLocation(&to);
}

void Player::place_smoke(const SuperMan& hero) {
    engine::GameObject* smoke = EffectSystem::Instance().GetSmoke();
    if (!smoke) return;
    const engine::GameObject* root = hero.Root();
    smoke->transform().SetPosition(root ? root->transform().position()
                                        : hero.transform().position());
}

void Player::finish_walk() {
    _ready = false;
    _isPlaying = false;
}

SuperMan* Player::hero() const {
    const Locator* locator = _locator.Get();
    // Looked up through the locator each time, so a hero who is gone gives null instead of a stale
    // pointer.
    return locator ? locator->GetComponent<SuperMan>() : nullptr;
}

Lattice* Player::hero_cell() const {
    const Locator* locator = _locator.Get();
    return locator ? locator->GetLattice() : nullptr;
}

Coordinate Player::hero_coordinate() const {
    const Locator* locator = _locator.Get();
    // (-1, -1) means no hero; no cell on the board has it.
    return locator ? Coordinate(locator->X(), locator->Y()) : Coordinate(-1, -1);
}

bool Player::is_hero_cell(const Lattice& cell) const {
    const Locator* locator = _locator.Get();
    return locator && cell.Row() == locator->X() && cell.Col() == locator->Y();
}

int Player::index_of(const Lattice& cell) const {
    for (size_t i = 0; i < _targets.size(); ++i) {
        if (_targets[i].Raw() == &cell.gameObject()) return static_cast<int>(i);
    }
    return -1;
}

Lattice* Player::cell_at(size_t index) const {
    return index < _targets.size() ? lattice_of(_targets[index]) : nullptr;
}

void Player::mark_selected(Lattice& cell) const {
    engine::GameObject* mark = EffectSystem::Instance().GetSelected();
    if (!mark) return;
    // The name is how return_selected() finds the mark again; no other reference to it is kept.
    mark->SetName(kSelectedName);
    mark->SetParent(&cell.gameObject(), false);
    mark->transform().SetLocalPosition({0.0f, 0.0f, -1.0f});
}

void Player::return_selected(Lattice& cell) {
    if (engine::GameObject* mark = cell.gameObject().FindChild(kSelectedName))
        EffectSystem::Instance().ReturnSelected(mark);
}

void Player::set_main_color(ColorTag* color) {
    _mainColor = color;
}

void Player::send_acc_display(const std::vector<engine::GameObject*>& monsters) const {
    send(MessageType::LOCAL_ACC_DISPLAY, {monsters});
}

IHeroStrength* Player::hero_strength() const {
    const SuperMan* man = hero();
    return man ? man->GetStrengthSys() : nullptr;
}

std::shared_ptr<ISkill> Player::normal_attack() const {
    const IHeroStrength* strength = hero_strength();
    if (!strength) return nullptr;
    for (const std::shared_ptr<ISkill>& skill : strength->GetSkills()) {
        // The first skill with this id wins; the shared pointer keeps it alive while the caller
        // works with it.
        if (skill && skill->GetSkillId() == kNormalAttackId) return skill;
    }
    return nullptr;
}

std::shared_ptr<IChain> Player::extra_target_chain(const ISkill& normalAttack) const {
    // The hero's own chain list when his strengths are the battle's strength system; a source
    // of fixed strengths (tools, tests) has only the chains its skills carry.
    const auto* source = dynamic_cast<const StrengthSystemSource*>(hero_strength());
    const StrengthSystem* system = source ? source->System() : nullptr;
    // A missing hero ends up here as well, since dynamic_cast turns null into null.
    if (!system) return normalAttack.GetChain(kExtraTargetChainId);
    for (const std::shared_ptr<IChain>& chain : system->GetChains()) {
        if (chain && chain->GetChainId() == kExtraTargetChainId) return chain;
    }
    return nullptr;
}

Player::LinkList* Player::find_links(const Lattice& lattice) {
    for (auto& [cell, links] : _links) {
        if (cell.Raw() == &lattice) return &links;
    }
    return nullptr;
}

}  // namespace Tezmo
