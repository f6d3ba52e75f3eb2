#pragma once

namespace Tezmo {

// Names of the messages sent on the event bus, plus the three player-model
// notifications that travel through the mediator channel instead.
class MessageType {
public:
    MessageType() = delete;

    // Turn flow
    static constexpr const char* LOCAL_NOTICE_START = "LOCAL_NOTICE_START";
    static constexpr const char* LOCAL_NOTICE_CONTINUE = "LOCAL_NOTICE_CONTINUE";
    static constexpr const char* LOCAL_END_ACTION = "LOCAL_END_ACTION";
    static constexpr const char* LOCAL_MONSTER_ACTEND = "LOCAL_MONSTER_ACTEND";
    static constexpr const char* LOCAL_GAME_OVER = "LOCAL_GAME_OVER";

    // Board focus and link input
    static constexpr const char* LOCAL_FOCUS_MAINCOLOR = "LOCAL_FOCUS_MAINCOLOR";
    static constexpr const char* LOCAL_FOCUS_COORDINATE = "LOCAL_FOCUS_COORDINATE";
    static constexpr const char* LOCAL_ATK_WARTING = "LOCAL_ATK_WARTING";

    // Battle values shown by the HUD
    static constexpr const char* LOCAL_GET_GOLD = "LOCAL_GET_GOLD";
    // [int gold]: a killed monster's coin has left for the coin icon; its "LOCAL_GET_GOLD"
    // [gold, true] follows when it arrives.
    static constexpr const char* LOCAL_COIN_FLYING = "LOCAL_COIN_FLYING";
    // The one constant whose text differs from its identifier.
    static constexpr const char* LOCAL_GOLD_UPDATE = "LOCAL_COIN_UPDATE";
    static constexpr const char* LOCAL_HP_UPDATE = "LOCAL_HP_UPDATE";
    static constexpr const char* LOCAL_WAVE_UPDATE = "LOCAL_WAVE_UPDATE";
    static constexpr const char* LOCAL_GET_EXP = "LOCAL_GET_EXP";
    static constexpr const char* LOCAL_EXP_UPDATE = "LOCAL_EXP_UPDATE";
    static constexpr const char* LOCAL_ATTR_UPDATE = "LOCAL_ATTR_UPDATE";
    static constexpr const char* LOCAL_COMBO_UPDATE = "LOCAL_COMBO_UPDATE";
    static constexpr const char* LOCAL_ACC_DISPLAY = "LOCAL_ACC_DISPLAY";

    // Monster hit-point widgets and range indicators
    static constexpr const char* LOCAL_CREATE_HPWIDGET = "LOCAL_CREATE_HPWIDGET";
    static constexpr const char* LOCAL_HPWIDGET_UPDATE = "LOCAL_HPWIDGET_UPDATE";
    static constexpr const char* LOCAL_HPWIDGET_POS = "LOCAL_HPWIDGET_POS";
    static constexpr const char* LOCAL_DAMAGE_PREP = "LOCAL_DAMAGE_PREP";
    static constexpr const char* LOCAL_ALLHPWIDGET_STATUS = "LOCAL_ALLHPWIDGET_STATUS";
    static constexpr const char* LOCAL_HPWIDGET_STATUS = "LOCAL_HPWIDGET_STATUS";
    static constexpr const char* LOCAL_SUPERMAN_MOVE = "LOCAL_SUPERMAN_MOVE";
    static constexpr const char* LOCAL_SIGH_DISPLAY = "LOCAL_SIGH_DISPLAY";
    static constexpr const char* LOCAL_DAMAGE_DISPLAY = "LOCAL_DAMAGE_DISPLAY";
    static constexpr const char* LOCAL_LINKTAG_DISPLAY = "LOCAL_LINKTAG_DISPLAY";
    static constexpr const char* LOCAL_LINK_TIP = "LOCAL_LINK_TIP";
    static constexpr const char* LOCAL_MONSTER_DEAD = "LOCAL_MONSTER_DEAD";

    // Hero skills, raised by animation events
    static constexpr const char* SKILL_NORMALATK_ATK = "SKILL_NORMALATK_ATK";
    static constexpr const char* SKILL_WHIRLWIND_ATK = "SKILL_WHIRLWIND_ATK";
    static constexpr const char* SKILL_MISSILE_ATK = "SKILL_MISSILE_ATK";

    // Language, dialogs and rewards
    static constexpr const char* LOCAL_LANGUAGE_SWITCH = "LOCAL_LANGUAGE_SWITCH";
    static constexpr const char* LOCAL_SKIP_LEVEL = "LOCAL_SKIP_LEVEL";
    static constexpr const char* LOCAL_RELIVE_HREO = "LOCAL_RELIVE_HREO";
    static constexpr const char* RELIVE_CONFIRMED = "RELIVE_CONFIRMED";
    static constexpr const char* RELIVE_CANCELED = "RELIVE_CANCELED";
    static constexpr const char* HANDLE_REWARD_FINISHED = "HANDLE_REWARD_FINISHED";
    static constexpr const char* HANDLE_BANNER_FINISHED = "HANDLE_BANNER_FINISHED";
    static constexpr const char* AD_REWARD_ISSUED = "AD_REWARD_ISSUED";

    // Player-model notifications (mediator channel, never on the bus)
    static constexpr const char* LOCAL_MODEL_COIN = "LOCAL_MODEL_COIN";
    static constexpr const char* LOCAL_MODEL_UPGRADEID = "LOCAL_MODEL_UPGRADEID";
    static constexpr const char* LOCAL_MODEL_HISWAVE = "LOCAL_MODEL_HISWAVE";
};

}  // namespace Tezmo
