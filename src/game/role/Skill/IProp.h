#pragma once

#include <optional>

#include "config/HeroSkillData.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class IStrengthTarget;

// A strength used once, at the moment it is chosen.
class IProp {
public:
    IProp() = default;
    virtual ~IProp() = default;
    IProp(const IProp&) = delete;
    IProp& operator=(const IProp&) = delete;

    // Looks up the record with key id (a missing one is logged); lv plays no part.
    void SetAttr(int id, int lv);
    virtual void Excute() {}

    const Framework::Scripts::Table::Data::HeroSkillData* Record() const;

protected:
    // The scene's hero and his object, or nulls.
    struct Hero {
        IStrengthTarget* target = nullptr;
        engine::GameObject* object = nullptr;
    };
    static Hero find_hero();
    // Places an effect at the hero's world position; a null effect is skipped.
    static void place_at(engine::GameObject* effect, const engine::GameObject& hero);

    std::optional<Framework::Scripts::Table::Data::HeroSkillData> m_HeroSkillData;
};

}  // namespace Tezmo
