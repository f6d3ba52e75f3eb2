#pragma once

#include <string>

namespace Tezmo {

// A fingerprint of the tables that decide play (heroes, strengths, waves, monsters, upgrades):
// two table sets that would play a run differently never share it. Texts are left out, since
// wording never changes play. 16 hexadecimal digits.
class TableChecksum {
public:
    static std::string OfPlayTables();
};

}  // namespace Tezmo
