#pragma once

#include <cstdint>
#include <string_view>

namespace Tezmo {

// The five brick colours; None marks a cell without a colour.
enum class ColorType : int32_t {
    Red = 0,
    Yellow = 1,
    Blue = 2,
    Green = 3,
    Purple = 4,
    None = 5,
};

// The turn phases, in the order the referee runs them (there is no 0).
enum class ActionSequence : int32_t {
    Player = 1,
    Monster = 2,
    Other = 3,
};

// The states of a monster's state machine.
enum class FsmState : int32_t {
    Idle = 0,
    Move = 1,
    Attack = 2,
    Hit = 3,
};

// An actor's facing on the board.
enum class Diretion : int32_t {
    Upper = 0,
    Lower = 1,
    Left = 2,
    Right = 3,
};

// The attributes a buff can raise.
enum class Attribute : int32_t {
    Attack = 0,
    Armor = 1,
    Health = 2,
    Criti = 3,
    CritiDamage = 4,
};

enum class RoleType : int32_t {
    Monster = 0,
    Boss = 1,
    Hero = 2,
};

// How a board cell is drawn while the player drags a chain.
enum class FocusStatus : int32_t {
    Normal = 0,
    HighLight = 1,
    Invisibility = 2,
};

// The names of the values, for the places that use them as texts (template paths, logs).
// Empty for a value outside the enumeration.
constexpr std::string_view NameOf(ColorType value) {
    switch (value) {
        case ColorType::Red:
            return "Red";
        case ColorType::Yellow:
            return "Yellow";
        case ColorType::Blue:
            return "Blue";
        case ColorType::Green:
            return "Green";
        case ColorType::Purple:
            return "Purple";
        case ColorType::None:
            return "None";
    }
    return {};
}

constexpr std::string_view NameOf(ActionSequence value) {
    switch (value) {
        case ActionSequence::Player:
            return "Player";
        case ActionSequence::Monster:
            return "Monster";
        case ActionSequence::Other:
            return "Other";
    }
    return {};
}

constexpr std::string_view NameOf(FsmState value) {
    switch (value) {
        case FsmState::Idle:
            return "Idle";
        case FsmState::Move:
            return "Move";
        case FsmState::Attack:
            return "Attack";
        case FsmState::Hit:
            return "Hit";
    }
    return {};
}

constexpr std::string_view NameOf(Diretion value) {
    switch (value) {
        case Diretion::Upper:
            return "Upper";
        case Diretion::Lower:
            return "Lower";
        case Diretion::Left:
            return "Left";
        case Diretion::Right:
            return "Right";
    }
    return {};
}

constexpr std::string_view NameOf(Attribute value) {
    switch (value) {
        case Attribute::Attack:
            return "Attack";
        case Attribute::Armor:
            return "Armor";
        case Attribute::Health:
            return "Health";
        case Attribute::Criti:
            return "Criti";
        case Attribute::CritiDamage:
            return "CritiDamage";
    }
    return {};
}

constexpr std::string_view NameOf(RoleType value) {
    switch (value) {
        case RoleType::Monster:
            return "Monster";
        case RoleType::Boss:
            return "Boss";
        case RoleType::Hero:
            return "Hero";
    }
    return {};
}

constexpr std::string_view NameOf(FocusStatus value) {
    switch (value) {
        case FocusStatus::Normal:
            return "Normal";
        case FocusStatus::HighLight:
            return "HighLight";
        case FocusStatus::Invisibility:
            return "Invisibility";
    }
    return {};
}

}  // namespace Tezmo
