#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/HeroSkillData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Tezmo {

class GrowupSystem;
class GrowupUI;

// One card of the strength choice: rank background, rank, title, icon, the description with
// the value the next level gives, and a star per possible level with the owned ones lit.
// Tapping it grants one level and lifts the card; every animation runs on unscaled time,
// because game time stands still while the choice is open.
//
// Template fields ("StrengthWidget"), node paths from the template root: "_selectBtn",
// "_selectedNode", "_rankLabel", "_titleLabel", "_descLabel", "_icon", "_group" and "_stars"
// (a list of paths; each star has a child "Light").
class StrengthWidget : public engine::Component {
public:
    using HeroSkillData = Framework::Scripts::Table::Data::HeroSkillData;

    static constexpr float SelectScale = 1.1f;
    static constexpr float SelectScaleSeconds = 0.2f;
    // The chosen card rises by two scene units, in canvas units.
    static constexpr float LiftHeight = 300.0f;
    static constexpr float LiftSeconds = 1.0f;
    static constexpr float LiftDelay = 0.3f;
    static constexpr float StarScale = 1.2f;
    static constexpr float StarSeconds = 0.2f;
    static constexpr float DisappearSeconds = 1.5f;
    static constexpr const char* StarLightName = "Light";

    void Init(GrowupUI* pop, GrowupSystem* growupSys);
    // Shows the strength `strengID`; a card without a table row keeps what it showed (logged).
    void SetContent(int strengID);
    void Selected();
    // Fades the card out; GrowupUI::Complete follows when the fade ends.
    void Disappear();
    // Stops every animation of the card where it stands, without its callbacks.
    void KillTweens();
    void Release();

    int GetStrengthId() const { return _heroSkillData ? _heroSkillData->Id : 0; }
    int GetNowLv() const { return _nowLv; }
    const std::optional<HeroSkillData>& GetHeroSkillData() const { return _heroSkillData; }

    // "{0}" of the description: the value of the level the choice would reach.
    static float NextValue(const HeroSkillData& data, int nowLv);
    // A single-precision number as the shortest text that reads back the same.
    static std::string FloatText(float value);

    engine::Ref<engine::Button> _selectBtn;
    engine::Ref<engine::GameObject> _selectedNode;
    engine::Ref<engine::Text> _rankLabel;
    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Text> _descLabel;
    engine::Ref<engine::RawImage> _icon;
    std::vector<engine::Ref<engine::GameObject>> _stars;
    engine::Ref<engine::CanvasGroup> _group;
    std::optional<HeroSkillData> _heroSkillData;
    engine::Ref<GrowupUI> _popUI;
    engine::Ref<GrowupSystem> _growupSys;
    int32_t _nowLv = 0;

protected:
    void OnDestroy() override;

private:
    void reset_card();
    void show_background() const;
    void show_labels() const;
    void show_icon() const;
    void show_stars();
    void place_stars(int count);
    void light_new_star();
    engine::GameObject* star_light(int index) const;

    // The stars' x in the template, where a full row of them stands.
    std::vector<float> _starX;
    uint64_t _clickListener = 0;
};

}  // namespace Tezmo
