#include "game/system/RefereeSystem.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <string>

#include "common/CoroutineRunner.h"
#include "common/MessageType.h"
#include "common/Saturating.h"
#include "config/LevelDataManager.h"
#include "data/GamePrefs.h"
#include "data/PlayerProxy.h"
#include "data/RunSnapshotFile.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/routine/RoutineRunner.h"
#include "game/CheckerBoard.h"
#include "game/IAction.h"
#include "game/Lattice.h"
#include "game/Player.h"
#include "game/role/Monster.h"
#include "game/role/MonsterAttr.h"
#include "game/role/SuperMan.h"
#include "game/sub/AtkSIghWidget.h"
#include "game/sub/Locator.h"
#include "game/sub/OccupyTag.h"
#include "game/sub/TagSub.h"
#include "game/system/DamageSystem.h"
#include "game/system/EffectSystem.h"
#include "game/system/ElementSystem.h"
#include "game/system/GrowupSystem.h"
#include "game/system/ManSystem.h"
#include "game/system/MonsterSystem.h"
#include "game/system/RunReporter.h"
#include "game/system/RunSnapshotter.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"
#include "third/TzTools.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::LevelData;
using Framework::Scripts::Table::Data::LevelDataManager;

constexpr float kHiddenAt = 2000.0f;
constexpr float kEffectZ = 2.0f;
constexpr float kWaveSettleSeconds = 0.3f;
constexpr int kNoSkipBelow = 2;
constexpr double kSkipShare = 0.8;
constexpr float kBossXp = 40.0f;
constexpr float kMonsterXp = 20.0f;

// One binding per message; Bind gives equal delegates, so removal finds what was added.
struct Binding {
    const char* message;
    void (RefereeSystem::*handler)(const MessageData&);
};

constexpr Binding kBindings[] = {
    {MessageType::LOCAL_END_ACTION, &RefereeSystem::listener_endAct_msg},
    {MessageType::LOCAL_NOTICE_START, &RefereeSystem::Start},
    {MessageType::LOCAL_NOTICE_CONTINUE, &RefereeSystem::listener_endAct_msg},
    {MessageType::LOCAL_GET_GOLD, &RefereeSystem::get_gold_msg},
    {MessageType::LOCAL_COIN_FLYING, &RefereeSystem::coin_flying_msg},
    {MessageType::LOCAL_GAME_OVER, &RefereeSystem::Stop},
    {MessageType::LOCAL_SKIP_LEVEL, &RefereeSystem::Skip},
    {MessageType::LOCAL_RELIVE_HREO, &RefereeSystem::Relive},
};

// The whole text must be one int: "12" gives 12, while "12a", " 12", an empty text and a number
// too large for int all give nullopt.
std::optional<int> parse_int(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

int ceil_int(float value) {
    return DamageSystem::Ceil(value);
}

std::shared_ptr<PlayerProxy> player_proxy() {
    return std::dynamic_pointer_cast<PlayerProxy>(
        GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME));
}

// The value travels as exactly int, because any_cast<int> on the receiving side matches no other
// type.
void send_int(const char* message, int value) {
    EventManager::Instance().SendMessage(message, MessageData{std::any(value)});
}

}  // namespace

RefereeSystem::RefereeSystem() = default;

RefereeSystem::~RefereeSystem() {
    // Routines and listeners hold this object: a battle dropped without Release ends here.
    for (const engine::RoutineHandle& routine : _routines)
        engine::RoutineRunner::Instance().Stop(routine);
    // After Stop or Release both calls find nothing to do: _listening is false and the relive
    // events are empty.
    remove_listeners();
    remove_relive_listeners();
}

void RefereeSystem::Init(int wave) {
    _resume.reset();
    RunReporter::Instance().Begin(engine::Random::CurrentSeed(), false);
    begin_battle(wave);
    start_routine(loadEnv());
}

void RefereeSystem::Init(const RunSnapshot& snapshot) {
    _resume = snapshot;
    RunReporter::Instance().Resume(snapshot.report, engine::Random::CurrentSeed());
    begin_battle(snapshot.wave);
    Serial = snapshot.serial;
    Gold = snapshot.gold;
    start_routine(resumeEnv());
}

void RefereeSystem::begin_battle(int wave) {
    add_listeners();
    Wave = wave;
    Gold = 0;
    _round = 0;
    _reliveTime = 0;
    _runOver = false;
    _turn = 0;
    _savedTurn = 0;
    _coinsInFlight.clear();
    Serial = GamePrefs::Get(PrefKeys::LastBankedRun) + 1;
    _bossMusic = false;
    _manSystem = std::make_unique<ManSystem>();
    _manSystem->Init();
    _monsterSys = std::make_unique<MonsterSystem>();
    _monsterSys->Init();
}

void RefereeSystem::OnUpdate() {
    // Before the input: a press this frame must not be taken into the turn's snapshot.
    if (_turn != _savedTurn && IsTurnQuiet()) SaveTurn();
    if (_player) _player->OnUpdate();
}

bool RefereeSystem::IsTurnQuiet() const {
    if (_runOver || !_listening || _round != static_cast<int>(ActionSequence::Player)) return false;
    if (!_player || !_player->IsReady() || _player->IsPlaying()) return false;
    if (GameFacade::Instance().GameSpeed().IsStopped()) return false;
    const SuperMan* hero = _superMan.Get();
    if (!hero || !hero->Attr() || hero->Attr()->Hp <= 0) return false;
    const auto* growth = hero->GetComponent<GrowupSystem>();
    if (!growth || growth->IsPlaying() || growth->Exp() >= GrowupSystem::ExpPerLevel) return false;
    return !any_death_unsettled();
}

bool RefereeSystem::AnyMonsterDying() const {
    return any_monster_dying();
}

int RefereeSystem::GoldWithCoinsInFlight() const {
    int gold = Gold;
    for (const int coin : _coinsInFlight)
        gold = Saturating::Add(gold, with_wave_bonus(coin));
    return gold;
}

bool RefereeSystem::SaveTurn() {
    if (_turn == _savedTurn) return true;
    if (!IsTurnQuiet()) return false;
    const std::optional<RunSnapshot> snapshot = RunSnapshotter::Capture(*this);
    if (!snapshot || !RunSnapshotFile::Write(*snapshot)) return false;
    _savedTurn = _turn;
    return true;
}

// Has to be called before loadEnv looks for the board, otherwise loading ends there with an error.
void RefereeSystem::SetCheckerBoard(CheckerBoard* board) {
    _checkerBoard = board;
}

void RefereeSystem::Release() {
    stop_battle();
    if (SuperMan* hero = _superMan.Get()) hero->OnRelease();
    if (CheckerBoard* board = _checkerBoard.Get()) board->Release();
    _checkerBoard = nullptr;
    if (_monsterSys) _monsterSys->OnRelease();
    _monsterSys.reset();
    if (_manSystem) _manSystem->OnRelease();
    _manSystem.reset();
    _superMan = nullptr;
    _player.reset();
    _levelData.reset();
    _sequence.clear();
}

// Files the member under the phase it names itself. Members that are not engine objects carry no
// lifetime token, so they have to stay alive until _sequence is cleared.
void RefereeSystem::Join(IAction* member) {
    if (!member) return;
    Member entry{member, {}, false};
    if (const auto* object = dynamic_cast<const engine::Object*>(member)) {
        entry.lifetime = object->LifetimeToken();
        entry.tracked = true;
    }
    _sequence[member->Sequence()].push_back(std::move(entry));
}

void RefereeSystem::Start(const MessageData&) {
    _reliveTime = 0;
    begin_player_turn();
}

void RefereeSystem::begin_player_turn() {
    _round = static_cast<int>(ActionSequence::Player);
    ++_turn;
    RunReporter::Instance().NoteTurn(_turn);
    Notice();
}

void RefereeSystem::Notice(const MessageData&) {
    const auto found = _sequence.find(static_cast<ActionSequence>(_round));
    // A phase without members does nothing here; the cycle then rests until the next end-of-action
    // message.
    if (found == _sequence.end()) return;
    // Copied: a member's Excute may run the next phases before it returns.
    const std::vector<Member> members = found->second;
    for (const Member& member : members) {
        if (member.tracked && member.lifetime.expired()) continue;
        member.action->Excute();
    }
}

void RefereeSystem::listener_endAct_msg(const MessageData&) {
    _round += 1;
    if (_round > static_cast<int>(ActionSequence::Other)) _round = 1;
    switch (static_cast<ActionSequence>(_round)) {
        case ActionSequence::Monster:
            on_monster_sentence();
            return;
        case ActionSequence::Other:
            on_checkerboard_sentence();
            return;
        case ActionSequence::Player:
            ++_turn;
            RunReporter::Instance().NoteTurn(_turn);
            Notice();
            return;
    }
}

void RefereeSystem::on_monster_sentence() {
    if (any_monster_living()) {
        Notice();
        return;
    }
    // No Notice here: load_next_wave hands the turn back to the player by message, so the board
    // phase is left out after a cleared wave.
    start_routine(load_next_wave());
}

void RefereeSystem::on_checkerboard_sentence() {
    start_routine(on_restock_pieces());
    const SuperMan* hero = _superMan.Get();
    const IAttr* attr = hero ? hero->Attr() : nullptr;
    if (attr) {
        engine::Log::Info(">>>> hp {}", attr->Hp);
        // Tested once per cycle, after the monsters have acted, so damage from several monsters
        // leads to one dialog at most.
        if (attr->Hp <= 0) start_routine(ShowReliveDialog());
    } else {
        engine::Log::Warning("RefereeSystem: no hero to test after the monsters' turn");
    }
    // Does not wait for the routines started above; a dialog still waiting for its answer does not
    // hold this call back.
    Notice();
    engine::Log::Info("Notice");
}

engine::Routine RefereeSystem::loadEnv() {
    SuperMan* hero = _manSystem ? _manSystem->GetSuperMan(HeroId) : nullptr;
    if (!hero) {
        engine::Log::Error("RefereeSystem: no hero, the battle cannot start");
        co_return;
    }
    // The raw pointer cannot be relied on across the co_await below, so the Ref is kept to fetch
    // the hero again afterwards.
    const engine::Ref<SuperMan> heroRef(hero);
    // Parks the hero far from the board until its cell exists; seat_hero moves it into place.
    hero->transform().SetPosition({kHiddenAt, kHiddenAt, 0.0f});
    if (saved_best_wave() > kNoSkipBelow) {
        GameFacade::Instance().TzUIManager().OpenUI(UIType::SkipUI,
                                                    {std::any(true), std::any(true)});
    }
    CheckerBoard* board = _checkerBoard.Get();
    if (!board) {
        engine::Log::Error("RefereeSystem: no board, the battle cannot start");
        co_return;
    }
    // Suspends until the pieces are loaded, because the hero's cell and the monsters' cells are
    // looked up on the filled board.
    co_await start_routine(board->LoadPieces());

    board = _checkerBoard.Get();
    hero = heroRef.Get();
    Lattice* cell = board ? board->GetLattice(HeroRow, HeroCol) : nullptr;
    if (!hero || !cell) {
        engine::Log::Error("RefereeSystem: the hero's cell ({}, {}) is missing", HeroRow, HeroCol);
        co_return;
    }
    seat_hero(*hero, *cell);
    _superMan = hero;
    // Wave is read only now, so a Skip handled during the wait already decides which monsters
    // come. The hero is pushed onto its cell first, so the search for room sees it there.
    LoadWaveMonster(Wave);

    _player = std::make_unique<Player>();
    if (auto* locator = hero->GetComponent<Locator>()) {
        locator->SetMap(board);
        locator->SetLocation(cell);
        _player->SetLocator(locator);
    } else {
        engine::Log::Error("RefereeSystem: the hero has no Locator");
    }
    // All three join before Start, since Start notifies the player phase at once and Notice
    // reaches only members already in _sequence.
    Join(_player.get());
    Join(_monsterSys.get());
    Join(board);
    Start();
}

engine::Routine RefereeSystem::resumeEnv() {
    const RunSnapshot snapshot = *_resume;
    _resume.reset();
    SuperMan* hero = _manSystem ? _manSystem->GetSuperMan(HeroId) : nullptr;
    CheckerBoard* board = _checkerBoard.Get();
    if (!hero || !board) {
        engine::Log::Error("RefereeSystem: no hero or board, the run cannot go on");
        co_return;
    }
    const engine::Ref<SuperMan> heroRef(hero);
    hero->transform().SetPosition({kHiddenAt, kHiddenAt, 0.0f});
    if (const LevelData* record = LevelDataManager::Instance().GetItem(Wave)) _levelData = *record;
    // The board's colours, the growth's wave bonus and the screen follow the wave.
    send_int(MessageType::LOCAL_WAVE_UPDATE, Wave);
    send_int(MessageType::LOCAL_GOLD_UPDATE, Gold);
    co_await start_routine(board->RestorePieces(snapshot.bricks));

    board = _checkerBoard.Get();
    hero = heroRef.Get();
    Lattice* cell = board ? board->GetLattice(snapshot.hero.row, snapshot.hero.col) : nullptr;
    if (!hero || !cell) {
        engine::Log::Error("RefereeSystem: the hero's cell ({}, {}) is missing", snapshot.hero.row,
                           snapshot.hero.col);
        co_return;
    }
    seat_hero(*hero, *cell);
    _superMan = hero;
    RunSnapshotter::RestoreHero(*hero, snapshot.hero);
    for (const RunSnapshot::Monster& monster : snapshot.monsters)
        restore_monster(monster);
    _monsterSys->SetLoadNum(snapshot.monstersMade);

    _player = std::make_unique<Player>();
    if (auto* locator = hero->GetComponent<Locator>()) {
        locator->SetMap(board);
        locator->SetLocation(cell);
        _player->SetLocator(locator);
    }
    // A wave with a boss goes on with the boss loop, as it has played since the boss came.
    play_wave_music(_levelData && _levelData->BossNum > 0);
    Join(_player.get());
    Join(_monsterSys.get());
    Join(board);
    // Last: laying the board out drew the entrances' delays.
    if (!engine::Random::RestoreState(snapshot.random)) {
        engine::Log::Error("RefereeSystem: the run's random state could not be taken up");
    }
    _reliveTime = snapshot.reliveTime;
    // The turn the snapshot was taken at is kept already.
    _savedTurn = _turn + 1;
    begin_player_turn();
}

void RefereeSystem::restore_monster(const RunSnapshot::Monster& state) {
    CheckerBoard* board = _checkerBoard.Get();
    if (!_monsterSys || !_levelData || !board) return;
    Monster* monster = _monsterSys->GetMonster(state.id, _levelData->Wave);
    Lattice* anchor = board->GetLattice(state.row, state.col);
    if (!monster || !monster->Attr() || !anchor) {
        engine::Log::Error("RefereeSystem: monster {} cannot be put back at ({}, {})", state.id,
                           state.row, state.col);
        if (monster) _monsterSys->ReturnObject(&monster->gameObject());
        return;
    }
    monster->Attr()->OnlyId = state.onlyId;
    RunSnapshotter::RestoreMonster(*monster, state);
    if (auto* sigh = monster->GetComponent<AtkSIghWidget>()) {
        sigh->Init(state.onlyId);
        sigh->SetMap(board);
    }
    seat_monster(*monster, *anchor);
    EventManager::Instance().SendMessage(MessageType::LOCAL_CREATE_HPWIDGET,
                                         MessageData{std::any(&monster->gameObject())});
}

engine::Routine RefereeSystem::load_next_wave() {
    Wave = std::min(Wave + 1, wave_count());
    LoadWaveMonster(Wave);
    if (CheckerBoard* board = _checkerBoard.Get()) board->RestockPieces();
    co_await engine::WaitForSeconds(kWaveSettleSeconds);
    send_int(MessageType::LOCAL_WAVE_UPDATE, Wave);
    EventManager::Instance().SendMessage(MessageType::LOCAL_NOTICE_START);
}

engine::Routine RefereeSystem::on_restock_pieces() {
    if (CheckerBoard* board = _checkerBoard.Get()) board->RestockPieces();
    co_await engine::NextFrame();
}

engine::Routine RefereeSystem::ShowReliveDialog() {
    const auto wait = std::make_shared<ReliveWait>();
    if (_reliveTime != 1) {
        add_relive_listeners(wait);
        GameFacade::Instance().TzUIManager().OpenUI(UIType::ReliveUI,
                                                    {std::any(true), std::any(true)});
        engine::WaitUntil answered([wait] { return !wait->waiting; });
        co_await answered;
        remove_relive_listeners();
    } else {
        wait->confirmed = false;
    }
    SuperMan* hero = _superMan.Get();
    IAttr* attr = hero ? hero->Attr() : nullptr;
    if (wait->confirmed) {
        if (!attr) co_return;
        attr->Hp = static_cast<int>(attr->MaxHp * 0.5);
        RunReporter::Instance().NoteRevival();
        send_int(MessageType::LOCAL_HP_UPDATE, attr->Hp);
        co_return;
    }
    if (hero) hero->Dead();
    // The dialog tells a fallen hero from a run the player left.
    GameFacade::Instance().TzUIManager().OpenUI(UIType::BattleResultUI, {std::any(true)});
    _runOver = true;
}

void RefereeSystem::LoadWaveMonster(int wave) {
    const LevelData* record = LevelDataManager::Instance().GetItem(wave);
    if (!record) {
        engine::Log::Warning("RefereeSystem: no LevelData for wave {}, no monsters come", wave);
        return;
    }
    _levelData = *record;
    bool bossCame = false;
    if (record->BossNum > 0) {
        // One boss, whatever the count says.
        if (const std::optional<int> boss = parse_int(record->BossPool)) {
            bossCame = LoadMonster(*boss) != nullptr;
        } else {
            engine::Log::Warning("RefereeSystem: boss \"{}\" of wave {} is no monster id, no boss",
                                 record->BossPool, wave);
        }
    }
    play_wave_music(bossCame);
    if (record->MonsterNum <= 0) return;
    const std::vector<int> ids = TzTools::GetIntListByStr(record->MonsterPool, '|');
    if (ids.empty()) {
        engine::Log::Warning("RefereeSystem: wave {} has no monster pool, its monsters are skipped",
                             wave);
        return;
    }
    for (int i = 0; i < record->MonsterNum; ++i) {
        LoadMonster(ids[engine::Random::Range(0, static_cast<int>(ids.size()))]);
    }
}

// Returns null when a system, the wave data, the monster or room for it is missing. Callers need
// no clean-up, because a monster that finds no cell is handed back to _monsterSys here.
Monster* RefereeSystem::LoadMonster(int id) {
    CheckerBoard* board = _checkerBoard.Get();
    if (!_monsterSys || !_levelData || !board) return nullptr;
    Monster* monster = _monsterSys->GetMonster(id, _levelData->Wave);
    if (!monster || !monster->Attr()) return nullptr;
    auto* sigh = monster->GetComponent<AtkSIghWidget>();
    if (sigh) {
        sigh->Init(monster->Attr()->OnlyId);
        sigh->SetMap(board);
    }
    const std::vector<Coordinate> size = monster->Attr()->Size;
    Lattice* cell = get_random_lattice(size);
    if (!cell) {
        engine::Log::Warning("RefereeSystem: no room on the board for monster {}, it is skipped",
                             id);
        // Undoes the Init above before the monster goes back.
        if (sigh) sigh->Release();
        _monsterSys->ReturnObject(&monster->gameObject());
        return nullptr;
    }
    EffectSystem& effects = EffectSystem::Instance();
    engine::GameObject* effect = monster->Attr()->RoleType == RoleType::Boss
                                     ? effects.GetAppearBoss()
                                     : effects.GetAppearMonster();
    if (effect) {
        const engine::Vector3 at = cell->transform().position();
        effect->transform().SetPosition({at.x, at.y, kEffectZ});
    }
    seat_monster(*monster, *cell);
    // Sent after seating, so a receiver finds the monster at its final position.
    EventManager::Instance().SendMessage(MessageType::LOCAL_CREATE_HPWIDGET,
                                         MessageData{std::any(&monster->gameObject())});
    return monster;
}

void RefereeSystem::play_wave_music(bool boss) {
    if (boss == _bossMusic) return;  // the loop plays on from wave to wave
    _bossMusic = boss;
    GameFacade::Instance().TzAudioManager().PlayMusic(boss ? BossMusic : BattleMusic, MusicVolume);
}

Lattice* RefereeSystem::get_random_lattice(const std::vector<Coordinate>& size) {
    const CheckerBoard* board = _checkerBoard.Get();
    if (!board) return nullptr;
    // The four margins say how far the footprint reaches from its anchor. A positive Y reaches
    // towards lower rows, because cells are looked up at row - Y.
    int up = 0;
    int down = 0;
    int left = 0;
    int right = 0;
    for (const Coordinate& offset : size) {
        up = std::max(up, offset.Y);
        down = std::max(down, -offset.Y);
        left = std::max(left, -offset.X);
        right = std::max(right, offset.X);
    }
    // Exclusive ends. With offsets (0, 1) and (1, 0), up and right are 1; on a board of 10 rows
    // and 6 columns the anchor may take rows 1 to 9 and columns 0 to 4.
    const int rowEnd = board->Row() - down;
    const int colEnd = board->Col() - right;
    // The footprint is larger than the board in some direction, so no anchor can work.
    if (up >= rowEnd || left >= colEnd) return nullptr;
    for (int i = 0; i < PlacementTries; ++i) {
        const int row = engine::Random::Range(up, rowEnd);
        const int col = engine::Random::Range(left, colEnd);
        if (can_place_monster(row, col, size)) return board->GetLattice(row, col);
    }
    // A crowded board: take the first cell that fits.
    for (int row = up; row < rowEnd; ++row) {
        for (int col = left; col < colEnd; ++col) {
            if (can_place_monster(row, col, size)) return board->GetLattice(row, col);
        }
    }
    return nullptr;
}

bool RefereeSystem::can_place_monster(int row, int col, const std::vector<Coordinate>& size) const {
    const CheckerBoard* board = _checkerBoard.Get();
    const Lattice* anchor = board ? board->GetLattice(row, col) : nullptr;
    if (!anchor || !judge_lattice_vaild(anchor)) return false;
    for (const Coordinate& offset : size) {
        const Lattice* cell = board->GetLattice(row - offset.Y, col + offset.X);
        // A cell outside the board does not count against the spot; the margins in
        // get_random_lattice are what keep the footprint inside.
        if (cell && !judge_lattice_vaild(cell)) return false;
    }
    return true;
}

// The anchor comes first, then the offsets in their given order. Cells that do not exist are left
// out, and without a board the list is empty.
std::vector<Lattice*> RefereeSystem::get_occupy_lattices(
    int row, int col, const std::vector<Coordinate>& size) const {
    std::vector<Lattice*> cells;
    const CheckerBoard* board = _checkerBoard.Get();
    if (!board) return cells;
    if (Lattice* anchor = board->GetLattice(row, col)) cells.push_back(anchor);
    for (const Coordinate& offset : size) {
        if (Lattice* cell = board->GetLattice(row - offset.Y, col + offset.X)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// A cell can be taken if its OccupyTag is not set and it is either empty or topped by something
// walkable. A top object without TagSub blocks the cell.
bool RefereeSystem::judge_lattice_vaild(const Lattice* lattice) const {
    if (!lattice) return false;
    if (const auto* tag = lattice->GetComponent<OccupyTag>(); tag && tag->IsOccupy()) return false;
    const engine::GameObject* top = lattice->Peek();
    if (!top) return true;
    const auto* flags = top->GetComponent<TagSub>();
    return flags && flags->IsWalkAble();
}

void RefereeSystem::get_gold_msg(const MessageData& data) {
    const int* amount = data.empty() ? nullptr : std::any_cast<int>(&data[0]);
    const bool* withBonus = data.size() < 2 ? nullptr : std::any_cast<bool>(&data[1]);
    if (!amount || !withBonus) {
        engine::Log::Error("RefereeSystem: LOCAL_GET_GOLD wants [int amount, bool bonus]");
        return;
    }
    // Only a monster's coin brings gold with the wave bonus; the one that lands is no longer
    // in flight.
    if (*withBonus) {
        const auto coin = std::find(_coinsInFlight.begin(), _coinsInFlight.end(), *amount);
        if (coin != _coinsInFlight.end()) _coinsInFlight.erase(coin);
    }
    const int gold = *withBonus ? with_wave_bonus(*amount) : *amount;
    Gold = Saturating::Add(Gold, gold);
    send_int(MessageType::LOCAL_GOLD_UPDATE, Gold);
}

void RefereeSystem::coin_flying_msg(const MessageData& data) {
    const int* amount = data.empty() ? nullptr : std::any_cast<int>(&data[0]);
    if (!amount) {
        engine::Log::Error("RefereeSystem: LOCAL_COIN_FLYING wants [int amount]");
        return;
    }
    _coinsInFlight.push_back(*amount);
}

int RefereeSystem::with_wave_bonus(int amount) const {
    if (!_levelData) return amount;
    return ceil_int((static_cast<float>(_levelData->GoldBonus) + 1.0f) *
                    static_cast<float>(amount));
}

// Ends the turn cycle but keeps the hero, the board and both factories, which stay until Release.
void RefereeSystem::Stop(const MessageData&) {
    stop_battle();
    _player.reset();
    _levelData.reset();
    _sequence.clear();
}

void RefereeSystem::Skip(const MessageData&) {
    const int best = saved_best_wave();
    if (best <= kNoSkipBelow) {
        // Nothing to skip: the run goes to wave 1, and neither experience nor a wave update is
        // sent.
        Wave = 1;
        return;
    }
    Wave = SkipWave(best);
    send_int(MessageType::LOCAL_WAVE_UPDATE, Wave);
    const int xp = SkipExp(Wave);
    send_int(MessageType::LOCAL_GET_EXP, xp);
    send_int(MessageType::LOCAL_EXP_UPDATE, xp);
}

void RefereeSystem::Relive(const MessageData&) {
    SuperMan* hero = _superMan.Get();
    if (IAttr* attr = hero ? hero->Attr() : nullptr) attr->Hp = attr->MaxHp / 2;
    RunReporter::Instance().NoteRevival();
}

void RefereeSystem::Again() {
    if (CheckerBoard* board = _checkerBoard.Get()) board->Recovery();
    if (SuperMan* hero = _superMan.Get()) engine::GameObject::Destroy(&hero->gameObject());
    // With the reference cleared, a later Release does not call OnRelease on the destroyed hero.
    _superMan = nullptr;
}

SuperMan* RefereeSystem::GetSuperMan() const {
    return _superMan.Get();
}

CheckerBoard* RefereeSystem::GetCheckerBoard() const {
    return _checkerBoard.Get();
}

int RefereeSystem::SkipWave(int bestWave) {
    if (bestWave <= kNoSkipBelow) return 1;
    // A best wave won on the last record's repeats must not lead past the table: a wave
    // without a record has no monsters to clear and no way to lose.
    const int target = static_cast<int>(std::ceil(bestWave * kSkipShare));
    return std::min(target, wave_count());
}

int RefereeSystem::wave_count() {
    return std::max(1, LevelDataManager::Instance().GetAllCount());
}

int RefereeSystem::SkipExp(int wave) {
    int xp = 0;
    for (int w = 1; w < wave; ++w) {
        const LevelData* record = LevelDataManager::Instance().GetItem(w);
        if (!record) {
            engine::Log::Warning("RefereeSystem: no LevelData for wave {}, it grants no skip xp",
                                 w);
            continue;
        }
        const float share = static_cast<float>(record->XpBonus) + 1.0f;
        if (record->BossNum > 0) {
            xp = Saturating::Add(xp,
                                 ceil_int(share * kBossXp * static_cast<float>(record->BossNum)));
        }
        if (record->MonsterNum > 0) {
            xp = Saturating::Add(
                xp, ceil_int(share * kMonsterXp * static_cast<float>(record->MonsterNum)));
        }
    }
    return std::min(xp, SkipXpLimit);
}

void RefereeSystem::add_listeners() {
    // The flag keeps a second call from registering every handler twice.
    if (_listening) return;
    for (const Binding& binding : kBindings) {
        EventManager::Instance().AddListener(binding.message,
                                             MessageEvent::Bind(this, binding.handler));
    }
    _listening = true;
}

void RefereeSystem::remove_listeners() {
    if (!_listening) return;
    for (const Binding& binding : kBindings) {
        EventManager::Instance().RemoveListener(binding.message,
                                                MessageEvent::Bind(this, binding.handler));
    }
    _listening = false;
}

void RefereeSystem::add_relive_listeners(const std::shared_ptr<ReliveWait>& wait) {
    // Drops the pair of an earlier dialog, so one answer can never reach two waits.
    remove_relive_listeners();
    _reliveWait = wait;
    // The events are kept in members because removal needs the same delegates again. This one
    // captures the referee, so it must be removed before the referee is destroyed.
    _reliveConfirmed = MessageEvent([this, wait](const MessageData&) {
        wait->waiting = false;
        wait->confirmed = true;
        _reliveTime = 1;
    });
    _reliveCanceled = MessageEvent([wait](const MessageData&) {
        wait->waiting = false;
        wait->confirmed = false;
    });
    EventManager::Instance().AddListener(MessageType::RELIVE_CONFIRMED, _reliveConfirmed);
    EventManager::Instance().AddListener(MessageType::RELIVE_CANCELED, _reliveCanceled);
}

void RefereeSystem::remove_relive_listeners() {
    if (_reliveConfirmed) {
        EventManager::Instance().RemoveListener(MessageType::RELIVE_CONFIRMED, _reliveConfirmed);
    }
    if (_reliveCanceled) {
        EventManager::Instance().RemoveListener(MessageType::RELIVE_CANCELED, _reliveCanceled);
    }
    // Emptied events make further calls do nothing, which lets every exit path call this freely.
    _reliveConfirmed = MessageEvent();
    _reliveCanceled = MessageEvent();
    _reliveWait.reset();
}

void RefereeSystem::stop_battle() {
    // Stops everything on the shared runner, including routines this battle did not start; the
    // destructor stops only those in _routines.
    CoroutineRunner::Instance()->StopAllRoutines();
    _routines.clear();
    remove_listeners();
    remove_relive_listeners();
    if (_monsterSys) _monsterSys->StopListening();
}

engine::RoutineHandle RefereeSystem::start_routine(engine::Routine routine) {
    // Finished handles are cleared on each start, so the list does not grow over a long battle.
    std::erase_if(_routines, [](const engine::RoutineHandle& each) { return !each.IsRunning(); });
    const engine::RoutineHandle handle =
        CoroutineRunner::Instance()->StartRoutine(std::move(routine));
    // A routine may already be done when StartRoutine returns; only one still running needs
    // stopping later.
    if (handle.IsRunning()) _routines.push_back(handle);
    return handle;
}

void RefereeSystem::seat_hero(SuperMan& hero, Lattice& cell) {
    CheckerBoard* board = _checkerBoard.Get();
    // The brick on top makes way for the hero and goes back to the element system.
    if (engine::GameObject* brick = cell.Pop()) {
        if (board && board->ElementSys()) board->ElementSys()->ReturnObject(brick);
    }
    cell.Push(&hero.gameObject());
    const engine::Vector3 at = cell.transform().position();
    hero.transform().SetPosition({at.x, at.y, at.z - CheckerBoard::GetRowZ(cell.Row())});
}

void RefereeSystem::seat_monster(Monster& monster, Lattice& anchor) {
    CheckerBoard* board = _checkerBoard.Get();
    engine::GameObject* node = &monster.gameObject();
    const std::vector<Coordinate> size = monster.Attr()->Size;
    // Without a board this list is empty, so the loop body can use board unchecked.
    for (Lattice* cell : get_occupy_lattices(anchor.Row(), anchor.Col(), size)) {
        if (engine::GameObject* top = cell->Pop()) {
            if (board->ElementSys()) board->ElementSys()->ReturnObject(top);
        }
        // The same node is pushed onto each cell of the footprint, so every one of them shows the
        // monster on top.
        cell->Push(node);
        // Position and Locator follow the anchor alone; the other cells only hold the node.
        if (cell != &anchor) continue;
        if (auto* locator = node->GetComponent<Locator>()) {
            locator->SetMap(board);
            locator->SetLocation(cell);
        }
        const engine::Vector3 at = cell->transform().position();
        node->transform().SetPosition({at.x, at.y, at.z - CheckerBoard::GetRowZ(cell->Row())});
    }
}

bool RefereeSystem::any_monster_dying() const {
    if (!_monsterSys) return false;
    for (const Monster* monster : _monsterSys->GetMonsters()) {
        const MonsterAttr* attr = monster->MonsterAttr();
        if (!attr || attr->IsDead) return true;
    }
    return false;
}

bool RefereeSystem::any_death_unsettled() const {
    if (!_monsterSys) return false;
    for (const Monster* monster : _monsterSys->GetMonsters()) {
        const MonsterAttr* attr = monster->MonsterAttr();
        if (!attr || (attr->IsDead && !monster->IsDeathStarted())) return true;
    }
    return false;
}

bool RefereeSystem::any_monster_living() const {
    if (!_monsterSys) return false;
    for (const Monster* monster : _monsterSys->GetMonsters()) {
        const MonsterAttr* attr = monster->MonsterAttr();
        // Monsters without attributes do not count as living, so they cannot hold up the next
        // wave.
        if (attr && !attr->IsDead) return true;
    }
    return false;
}

int RefereeSystem::saved_best_wave() {
    const auto proxy = player_proxy();
    if (!proxy) {
        engine::Log::Error("RefereeSystem: no {}, the best wave counts as 0", PlayerProxy::NAME);
        // 0 lies below the skip threshold, so without a proxy no skip is offered.
        return 0;
    }
    return proxy->HistoryWave();
}

}  // namespace Tezmo
