#include "config/TableChecksum.h"

#include <fmt/format.h>
#include <array>
#include <cstdint>
#include <string_view>

#include "third/Table/TableResources.h"

namespace Tezmo {

namespace {

constexpr std::array<std::string_view, 5> kPlayTables = {"Tables/HeroData", "Tables/HeroSkillData",
                                                         "Tables/LevelData", "Tables/MonsterData",
                                                         "Tables/UpgradeData"};

// 64-bit FNV-1a.
class Fnv1a {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes) {
            _hash ^= static_cast<unsigned char>(byte);
            _hash *= 0x100000001b3ULL;
        }
    }
    uint64_t Value() const { return _hash; }

private:
    uint64_t _hash = 0xcbf29ce484222325ULL;
};

}  // namespace

std::string TableChecksum::OfPlayTables() {
    Fnv1a hash;
    for (const std::string_view table : kPlayTables) {
        const auto text = Framework::Scripts::Table::TableResources::LoadText(table);
        hash.Add(table);
        // A missing table and an empty one differ.
        hash.Add(text ? std::string_view("\1") : std::string_view("\0", 1));
        if (text) hash.Add(*text);
    }
    return fmt::format("{:016x}", hash.Value());
}

}  // namespace Tezmo
