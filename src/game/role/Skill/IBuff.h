#pragma once

#include <optional>

#include "config/HeroSkillData.h"
#include "game/GameEnums.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// A strength that raises an attribute. The base holds the record, the attribute and the
// value; the kinds say what they raise and how much.
class IBuff {
public:
    // Looks up the record with key id; lv is for the kinds (a missing record is logged and the
    // buff keeps Id 0).
    IBuff(int id, int lv);
    virtual ~IBuff() = default;
    IBuff(const IBuff&) = delete;
    IBuff& operator=(const IBuff&) = delete;

    virtual void Excute(engine::GameObject* holder) {}
    virtual Attribute GetAttribute() const { return m_Attribute; }
    virtual float GetValue() const { return m_Value; }

    // The record's Id, 0 when the record is missing or released.
    int GetBuffId() const;
    const Framework::Scripts::Table::Data::HeroSkillData* Record() const;
    void Release();

protected:
    std::optional<Framework::Scripts::Table::Data::HeroSkillData> m_HeroSkillData;
    Attribute m_Attribute = Attribute::Attack;
    float m_Value = 0.0f;
};

}  // namespace Tezmo
