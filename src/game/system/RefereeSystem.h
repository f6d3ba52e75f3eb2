#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "config/LevelData.h"
#include "data/RunSnapshot.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/Coordinate.h"
#include "game/GameEnums.h"
#include "third/MessageData.h"
#include "third/MessageEvent.h"

namespace Tezmo {

class CheckerBoard;
class IAction;
class Lattice;
class ManSystem;
class Monster;
class MonsterSystem;
class Player;
class SuperMan;

// Runs one battle: seats the hero and each wave's monsters, hands the turn to the player,
// the monsters and the board in a fixed cycle, loads the next wave when one is cleared, keeps
// the run's gold and wave, offers a revival when the hero falls and ends the run with the
// result dialog.
class RefereeSystem {
public:
    static constexpr int HeroId = 101;
    static constexpr int HeroRow = 10;
    static constexpr int HeroCol = 3;
    // Random cells tried for a monster before the board is scanned for room.
    static constexpr int PlacementTries = 64;
    static constexpr int SkipXpLimit = 300;

    // The loops of the battle: the scene starts the first, a wave with a boss plays the
    // second until a wave without one comes.
    static constexpr const char* BattleMusic = "music";
    static constexpr const char* BossMusic = "music_boss";
    static constexpr float MusicVolume = 0.7f;

    // The run's wave and gold, read by the result dialog.
    static inline int Wave = 0;
    static inline int Gold = 0;
    // Which run this is: one more than the last run banked when it began. The banking
    // records it, so the run's snapshot is never taken up again.
    static inline int Serial = 0;

    RefereeSystem();
    ~RefereeSystem();
    RefereeSystem(const RefereeSystem&) = delete;
    RefereeSystem& operator=(const RefereeSystem&) = delete;

    // Starts the battle at `wave`: listens to the turn messages, builds the factories and
    // starts loading the battle set.
    void Init(int wave);
    // Starts the battle where `snapshot` left it: the same board, actors, wave, gold and
    // random source, at the start of the player's turn it was taken at.
    void Init(const RunSnapshot& snapshot);
    // Once a frame: the snapshot of a turn that has just become quiet, then the link input.
    void OnUpdate();
    void SetCheckerBoard(CheckerBoard* board);
    // Leaves the battle: stops every routine and listener, releases the hero, the board and
    // the monsters, and sets the time scale back to 1.
    void Release();

    // Turn cycle.
    void Join(IAction* member);
    void Start(const MessageData& data = EmptyMessageData());
    void Notice(const MessageData& data = EmptyMessageData());
    void listener_endAct_msg(const MessageData& data);
    void on_monster_sentence();
    void on_checkerboard_sentence();

    // Routines, started on the shared routine runner.
    engine::Routine loadEnv();
    engine::Routine resumeEnv();
    engine::Routine load_next_wave();
    engine::Routine on_restock_pieces();
    engine::Routine ShowReliveDialog();

    // Waves.
    void LoadWaveMonster(int wave);
    Monster* LoadMonster(int id);
    // The anchor cell for a monster of footprint `size`; null (logged) when none fits.
    Lattice* get_random_lattice(const std::vector<Coordinate>& size);
    bool can_place_monster(int row, int col, const std::vector<Coordinate>& size) const;
    std::vector<Lattice*> get_occupy_lattices(int row, int col,
                                              const std::vector<Coordinate>& size) const;
    bool judge_lattice_vaild(const Lattice* lattice) const;

    // Message handlers.
    void get_gold_msg(const MessageData& data);
    void coin_flying_msg(const MessageData& data);
    void Stop(const MessageData& data = EmptyMessageData());
    void Skip(const MessageData& data = EmptyMessageData());
    void Relive(const MessageData& data = EmptyMessageData());

    // Empties the board into the brick pools and destroys the hero's scene object.
    void Again();

    // Observers for the screens, tools and tests.
    Player* GetPlayer() const { return _player.get(); }
    SuperMan* GetSuperMan() const;
    CheckerBoard* GetCheckerBoard() const;
    MonsterSystem* GetMonsterSystem() const { return _monsterSys.get(); }
    ManSystem* GetManSystem() const { return _manSystem.get(); }
    // 1 player, 2 monsters, 3 board; 0 while loading.
    int Round() const { return _round; }
    int ReliveTime() const { return _reliveTime; }
    // True once the result dialog was opened for a fallen hero.
    bool IsRunOver() const { return _runOver; }
    // Player turns begun in this battle.
    int Turn() const { return _turn; }
    // The player's turn has begun and nothing moves, waits or holds game time: the hero
    // stands ready, no level-up is due, every killed monster has sent its experience. A
    // monster may still be playing its death and its coin still flying: the dead are left
    // out of a snapshot and the coins counted into its gold.
    bool IsTurnQuiet() const;
    // A killed monster is still on its way out (its death clip, dissolve, coin).
    bool AnyMonsterDying() const;
    // The battle's gold with that of the coins still flying to the coin icon, each with the
    // wave bonus it will get when it lands now.
    int GoldWithCoinsInFlight() const;
    // Keeps this turn in run.json unless it is kept already; whether it is on the disk. Only
    // a quiet turn is kept.
    bool SaveTurn();
    // The player's turn now begun is the one run.json keeps.
    bool IsTurnSaved() const { return _turn > 0 && _turn == _savedTurn; }
    bool IsListening() const { return _listening; }
    const Framework::Scripts::Table::Data::LevelData* CurrentLevelData() const {
        return _levelData ? &*_levelData : nullptr;
    }

    // The wave a skip leads to from the saved best wave (1 when there is nothing to skip),
    // never past the last wave record.
    static int SkipWave(int bestWave);
    // The experience a skip to `wave` grants: that of every earlier wave, at most 300.
    static int SkipExp(int wave);

private:
    // The number of wave records: the last one repeats for ever.
    static int wave_count();
    // The revival dialog's answer while it is open.
    struct ReliveWait {
        bool waiting = true;
        bool confirmed = false;
    };
    // A phase member; a member that is a scene object is dropped once it has been destroyed.
    struct Member {
        IAction* action = nullptr;
        std::weak_ptr<const void> lifetime;
        bool tracked = false;
    };

    void add_listeners();
    void remove_listeners();
    void add_relive_listeners(const std::shared_ptr<ReliveWait>& wait);
    void remove_relive_listeners();
    // Stops every routine on the shared runner and every listener this battle added.
    void stop_battle();
    engine::RoutineHandle start_routine(engine::Routine routine);
    void seat_hero(SuperMan& hero, Lattice& cell);
    void seat_monster(Monster& monster, Lattice& anchor);
    bool any_monster_living() const;
    bool any_monster_dying() const;
    // A monster is killed whose death (and so its experience) has not started yet.
    bool any_death_unsettled() const;
    // A monster's gold as its coin brings it in this wave.
    int with_wave_bonus(int amount) const;
    void begin_battle(int wave);
    void begin_player_turn();
    void restore_monster(const RunSnapshot::Monster& state);
    // Switches the music when a wave brings a boss or the first wave after one has none.
    void play_wave_music(bool boss);
    static int saved_best_wave();

    engine::Ref<CheckerBoard> _checkerBoard;
    engine::Ref<SuperMan> _superMan;
    std::unique_ptr<MonsterSystem> _monsterSys;
    std::unique_ptr<ManSystem> _manSystem;
    std::map<ActionSequence, std::vector<Member>> _sequence;
    std::unique_ptr<Player> _player;
    std::optional<Framework::Scripts::Table::Data::LevelData> _levelData;
    int _round = 0;
    int _reliveTime = 0;
    bool _listening = false;
    bool _runOver = false;
    int _turn = 0;
    int _savedTurn = 0;
    // The gold of each coin on its way to the coin icon, before the wave bonus.
    std::vector<int> _coinsInFlight;
    std::optional<RunSnapshot> _resume;
    bool _bossMusic = false;  // the boss loop is playing
    std::shared_ptr<ReliveWait> _reliveWait;
    // The routines this battle started, for a referee dropped without Release.
    std::vector<engine::RoutineHandle> _routines;
    MessageEvent _reliveConfirmed;
    MessageEvent _reliveCanceled;
};

}  // namespace Tezmo
