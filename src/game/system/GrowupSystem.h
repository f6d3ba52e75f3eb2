#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/LevelData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "third/MessageData.h"

namespace Tezmo {

class IStrengthTarget;
class StrengthSystem;

// The hero's growth component: owns his strength system, collects the experience of killed
// monsters with the wave's bonus, and for every 100 points stops game time and offers three
// strengths in the choice dialog. The dialog grants the choice with SetStrengthLv(id, 1) and
// reports the end of its animations with StrengthVictory().
class GrowupSystem : public engine::Component {
public:
    static constexpr int ExpPerLevel = 100;
    static constexpr int OfferSize = 3;
    static constexpr float OfferDelay = 0.5f;

    GrowupSystem();
    ~GrowupSystem() override;

    // The hero's strengths; null once the component is destroyed.
    Tezmo::StrengthSystem* StrengthSystem() const { return _strengthSystem.get(); }
    // Grants a strength and plays the level-up effect on the hero.
    void SetStrengthLv(int id, int addLv);
    // 0 without a strength system.
    int GetStrengLv(int id) const;
    // The dialog's choice has finished: offer the next pending level or resume the battle.
    void StrengthVictory();
    // Holds game time for the level-up when pause is true, else lets it go (time runs again
    // unless something else holds it).
    void SetTimeScale(bool pause);

    // "LOCAL_GET_EXP" [int experience].
    void get_exp_msg(const MessageData& data);
    // "LOCAL_WAVE_UPDATE" [int wave].
    void on_wave_update(const MessageData& data);
    // "LOCAL_GAME_OVER": the run is left; pending level-ups are dropped and none is offered.
    void on_game_over(const MessageData& data);

    // Takes up a battle where it was: the level reached and the experience toward the next.
    void Restore(int level, int exp);

    int Level() const { return _level; }
    int Exp() const { return _exp; }
    bool IsPlaying() const { return _isPlaying; }
    // The ids of the offer the dialog was last opened with (empty before the first).
    const std::vector<int>& GetOfferIDs() const { return _offerIDs; }
    // The record of the current wave; none before a wave with a record.
    const Framework::Scripts::Table::Data::LevelData* GetLevelData() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine offer_routine();
    // Opens the dialog with a new offer; with nothing to offer the pending levels pass
    // without a choice and the battle goes on.
    void offer();
    void finish();
    void pass_pending_levels();
    bool is_dialog_shown() const;
    int hero_id() const;
    IStrengthTarget* hero() const;

    std::unique_ptr<Tezmo::StrengthSystem> _strengthSystem;
    std::optional<Framework::Scripts::Table::Data::LevelData> _levelData;
    engine::Ref<engine::Component> _superMan;
    int _level = 0;
    int _exp = 0;
    bool _isPlaying = false;
    bool _runOver = false;
    int _upNum = 0;
    // Whether this component stopped game time and still owes it back.
    bool _stoppedTime = false;
    std::vector<int> _offerIDs;
};

}  // namespace Tezmo
