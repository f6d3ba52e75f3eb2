#pragma once

#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tezmo {

class IBuff;
class IChain;
class IProp;
class ISkill;

// Maps a strength id to the class that implements it. Every operation returns null (logged)
// for an id it does not list.
class StrengthFactory {
public:
    // 1 PropGold, 2 PropHp, then SetAttr(id, lv).
    std::unique_ptr<IProp> GetProp(int id, int lv) const;
    // 3 to 6 a NormalBuff, 8 and 17 a SkillBuff.
    std::shared_ptr<IBuff> GetBuff(int id, int lv) const;
    // 7 SkillNormalAttack, 14 SkillWhirlwind, 15 SkillMissile, then Init() and SetAttr(id, lv).
    std::shared_ptr<ISkill> GetSkill(int id, int lv) const;
    // 9, 10, 11, 12, 13, 16, 18, 19 (one chain class each), then SetAttr(id, lv).
    std::shared_ptr<IChain> GetChain(int id, int lv) const;

    // A text as a T: empty or blank text gives T{}, an enumeration is read by member name
    // ignoring case (T needs a NameOf(T) overload), anything else by stream extraction. A text
    // that does not convert also gives T{}.
    template <class T>
    static T TypeConvert(std::string_view val);

private:
    static bool is_blank(std::string_view text);
    static bool same_ignoring_case(std::string_view a, std::string_view b);
};

template <class T>
T StrengthFactory::TypeConvert(std::string_view val) {
    if (is_blank(val)) return T{};
    if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        // The game's enumerations are small and start at 0.
        for (Underlying raw = 0; raw < 64; ++raw) {
            const T candidate = static_cast<T>(raw);
            const std::string_view name = NameOf(candidate);
            if (!name.empty() && same_ignoring_case(name, val)) return candidate;
        }
        return T{};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(val);
    } else {
        std::istringstream in{std::string(val)};
        T value{};
        if (!(in >> value)) return T{};
        return value;
    }
}

}  // namespace Tezmo
