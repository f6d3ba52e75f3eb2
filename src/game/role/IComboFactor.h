#pragma once

namespace Tezmo {

// The combo bonus an attacker's blows get (the hero's ComboWidget). An attacker without one
// strikes with a factor of 1.
class IComboFactor {
public:
    virtual ~IComboFactor() = default;
    virtual float DamageAddPer() const = 0;
};

}  // namespace Tezmo
