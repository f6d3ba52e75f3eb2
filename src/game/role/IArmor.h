#pragma once

namespace Tezmo {

// Something that reports the armour an attacker subtracts right now.
class IArmor {
public:
    virtual ~IArmor() = default;
    virtual int GetArmor() const = 0;
};

}  // namespace Tezmo
