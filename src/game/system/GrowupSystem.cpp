#include "game/system/GrowupSystem.h"

#include <any>

#include "common/MessageType.h"
#include "common/Saturating.h"
#include "config/LevelDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/role/Skill/IStrengthTarget.h"
#include "game/system/DamageSystem.h"
#include "game/system/EffectSystem.h"
#include "game/system/RefereeSystem.h"
#include "game/system/RunReporter.h"
#include "game/system/StrengthSystem.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"
#include "ui/BaseUI.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::LevelData;
using Framework::Scripts::Table::Data::LevelDataManager;

// Adding and removing both take their listener from this helper, so the two calls name the same
// object and method.
MessageEvent exp_listener(GrowupSystem* self) {
    return MessageEvent::Bind(self, &GrowupSystem::get_exp_msg);
}

MessageEvent wave_listener(GrowupSystem* self) {
    return MessageEvent::Bind(self, &GrowupSystem::on_wave_update);
}

MessageEvent game_over_listener(GrowupSystem* self) {
    return MessageEvent::Bind(self, &GrowupSystem::on_game_over);
}

// The pointer form of any_cast gives null for a value of another type instead of throwing, so an
// empty message and a wrong type end in the same error branch of the callers.
const int* first_int(const MessageData& data) {
    return data.empty() ? nullptr : std::any_cast<int>(&data[0]);
}

}  // namespace

GrowupSystem::GrowupSystem() = default;
GrowupSystem::~GrowupSystem() = default;

void GrowupSystem::Awake() {
    EventManager::Instance().AddListener(MessageType::LOCAL_GET_EXP, exp_listener(this));
    EventManager::Instance().AddListener(MessageType::LOCAL_WAVE_UPDATE, wave_listener(this));
    EventManager::Instance().AddListener(MessageType::LOCAL_GAME_OVER, game_over_listener(this));
    _superMan = dynamic_cast<engine::Component*>(GetComponent<IStrengthTarget>());
    if (!_superMan) engine::Log::Warning("GrowupSystem: no hero on '{}'", gameObject().name());
    _strengthSystem = std::make_unique<Tezmo::StrengthSystem>();
    _strengthSystem->Init(this);
    on_wave_update({std::any(1)});
}

void GrowupSystem::OnDestroy() {
    EventManager::Instance().RemoveListener(MessageType::LOCAL_GET_EXP, exp_listener(this));
    EventManager::Instance().RemoveListener(MessageType::LOCAL_WAVE_UPDATE, wave_listener(this));
    EventManager::Instance().RemoveListener(MessageType::LOCAL_GAME_OVER, game_over_listener(this));
    // The battle may be left while the dialog is open: game time must not stay stopped.
    if (_stoppedTime) SetTimeScale(false);
    _stoppedTime = false;
    _isPlaying = false;
    if (_strengthSystem) _strengthSystem->OnRelease();
    _strengthSystem.reset();
    _levelData.reset();
    _superMan = nullptr;
}

void GrowupSystem::on_wave_update(const MessageData& data) {
    const int* wave = first_int(data);
    if (!wave) {
        engine::Log::Error("GrowupSystem: LOCAL_WAVE_UPDATE carries no wave number");
        return;
    }
    if (const LevelData* record = LevelDataManager::Instance().GetItem(*wave)) {
        // The record is copied, and a wave without one leaves the former copy in force.
        // GetLevelData points into this copy, so its contents change with the next wave.
        _levelData = *record;
    } else {
        engine::Log::Warning("GrowupSystem: no LevelData for wave {}, the experience bonus stays",
                             *wave);
    }
    if (_strengthSystem) _strengthSystem->UpdateWave(*wave);
}

void GrowupSystem::get_exp_msg(const MessageData& data) {
    const int* xp = first_int(data);
    if (!xp) {
        engine::Log::Error("GrowupSystem: LOCAL_GET_EXP carries no experience");
        return;
    }
    const int bonus = _levelData ? _levelData->XpBonus : 0;
    _exp = Saturating::Add(
        _exp, DamageSystem::Ceil((static_cast<float>(bonus) + 1.0f) * static_cast<float>(*xp)));
    EventManager::Instance().SendMessage(MessageType::LOCAL_EXP_UPDATE, {std::any(_exp)});
    if (_exp < ExpPerLevel || _runOver) return;
    _upNum = _exp / ExpPerLevel;
    if (_isPlaying || is_dialog_shown()) return;
    _isPlaying = true;
    StartRoutine(offer_routine());
}

engine::Routine GrowupSystem::offer_routine() {
    co_await engine::WaitForSeconds{OfferDelay};
    offer();
}

void GrowupSystem::on_game_over(const MessageData&) {
    // The result dialog is up: a choice for a run that is over would only stand in its way.
    _runOver = true;
    // An open dialog keeps its own way out; only the wait before one is cut short.
    if (!_isPlaying || _stoppedTime) return;
    StopAllRoutines();
    _upNum = 0;
    _isPlaying = false;
}

void GrowupSystem::offer() {
    _offerIDs = _strengthSystem ? _strengthSystem->GetRandomAttrIDs(hero_id(), OfferSize)
                                : std::vector<int>{};
    if (_offerIDs.empty()) {
        // Without a dialog nobody would call StrengthVictory, and _isPlaying would block every
        // later offer; the levels are therefore booked here.
        pass_pending_levels();
        finish();
        return;
    }
    GameFacade::Instance().TzUIManager().OpenUI(UIType::GrowupUI, {std::any(_offerIDs)});
    SetTimeScale(true);
    _stoppedTime = true;
}

void GrowupSystem::StrengthVictory() {
    if (!_isPlaying) {
        engine::Log::Warning("GrowupSystem: StrengthVictory without a level-up in progress");
        return;
    }
    // One call books one level. From 250 points and 2 pending, the first call leaves 150 and 1 and
    // opens another offer with time still stopped; the second leaves 50 and 0 and finishes.
    _level += 1;
    _exp -= ExpPerLevel;
    _upNum -= 1;
    if (_upNum > 0) {
        offer();
        return;
    }
    finish();
}

void GrowupSystem::finish() {
    _isPlaying = false;
    SetTimeScale(false);
    _stoppedTime = false;
    GameFacade::Instance().TzUIManager().HideUI(UIType::GrowupUI);
    // Listeners last heard the total with the booked levels still in it, so the remainder is sent
    // again.
    EventManager::Instance().SendMessage(MessageType::LOCAL_EXP_UPDATE, {std::any(_exp)});
}

void GrowupSystem::pass_pending_levels() {
    engine::Log::Warning("GrowupSystem: no strength can be offered, {} level(s) pass without one",
                         _upNum);
    for (; _upNum > 0; --_upNum) {
        _level += 1;
        _exp -= ExpPerLevel;
    }
}

void GrowupSystem::SetStrengthLv(int id, int addLv) {
    if (!_strengthSystem) return;
    _strengthSystem->SetStrengthLv(id, addLv);
    RunReporter::Instance().NoteStrength(id, RefereeSystem::Wave);
    engine::GameObject* effect = EffectSystem::Instance().GetUpLv();
    if (effect) effect->transform().SetPosition(transform().position());
}

void GrowupSystem::Restore(int level, int exp) {
    _level = level;
    _exp = exp;
    EventManager::Instance().SendMessage(MessageType::LOCAL_EXP_UPDATE, {std::any(_exp)});
}

int GrowupSystem::GetStrengLv(int id) const {
    return _strengthSystem ? _strengthSystem->GetStrengLv(id) : 0;
}

void GrowupSystem::SetTimeScale(bool pause) {
    GameSpeed& speed = GameFacade::Instance().GameSpeed();
    if (pause) {
        speed.Hold(TimeHold::LevelUp);
    } else {
        speed.Release(TimeHold::LevelUp);
    }
}

const Framework::Scripts::Table::Data::LevelData* GrowupSystem::GetLevelData() const {
    return _levelData ? &*_levelData : nullptr;
}

bool GrowupSystem::is_dialog_shown() const {
    const BaseUI* view = GameFacade::Instance().TzUIManager().GetUI(UIType::GrowupUI);
    // A view can exist while its object is inactive; only an active one counts as shown.
    return view && view->gameObject().activeSelf();
}

IStrengthTarget* GrowupSystem::hero() const {
    return dynamic_cast<IStrengthTarget*>(_superMan.Get());
}

int GrowupSystem::hero_id() const {
    IStrengthTarget* target = hero();
    const IAttr* attr = target ? target->GetHeroAttr() : nullptr;
    return attr ? attr->Id : 0;
}

}  // namespace Tezmo
