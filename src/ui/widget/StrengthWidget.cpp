#include "ui/widget/StrengthWidget.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/HeroSkillDataManager.h"
#include "engine/platform/Log.h"
#include "engine/render/TextureAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/system/GrowupSystem.h"
#include "third/LanguageManager.h"
#include "third/ResourcesManager.h"
#include "third/TzTools.h"
#include "ui/view/GrowupUI.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::HeroSkillDataManager;

// The resource name an image takes for a texture loaded by name; empty when it has no file.
std::string TextureResource(const std::string& name) {
    ResourcesManager& resources = ResourcesManager::Instance();
    const auto texture = resources.LoadTexture(name);
    if (!texture || texture->file.empty()) return {};
    return resources.texturePath + name;
}

}  // namespace

void StrengthWidget::Init(GrowupUI* pop, GrowupSystem* growupSys) {
    _popUI = pop;
    _growupSys = growupSys;
    // A non-zero id means the tap is already wired, so calling Init again only replaces the two
    // references.
    if (!_selectBtn || _clickListener != 0) return;
    _clickListener = _selectBtn->onClick.AddListener([this] { Selected(); });
}

void StrengthWidget::SetContent(int strengID) {
    // Done before the lookup, so even a card without a row ends up unselected, opaque and at
    // normal size.
    reset_card();
    const HeroSkillData* data = HeroSkillDataManager::Instance().GetItem(strengID);
    if (!data) {
        engine::Log::Error("strengID is null : {}", strengID);
        return;
    }
    // Must be set before the show_ helpers, which read it without a check.
    _heroSkillData = *data;
    show_background();
    show_labels();
    show_icon();
    GrowupSystem* growup = _growupSys.Get();
    _nowLv = growup ? growup->GetStrengLv(data->Id) : 0;
    if (engine::Text* desc = _descLabel.Get()) {
        desc->SetText(LanguageManager::Instance().GetFormatText(
            data->Detail,
            {FloatText(NextValue(*data, _nowLv)), std::to_string(data->ActionLevel)}));
    }
    // Comes after _nowLv is read, because that decides which stars are lit.
    show_stars();
}

void StrengthWidget::Selected() {
    if (!_heroSkillData) {
        engine::Log::Warning("StrengthWidget: a card without a strength was chosen");
        return;
    }
    TzTools::SetActive(_selectedNode.Get(), true);
    engine::Transform& card = transform();
    engine::Tween::ScaleTo(card, SelectScale, SelectScaleSeconds).Unscaled();
    engine::Tween::MoveY(card, card.position().y + LiftHeight, LiftSeconds)
        .Ease(engine::Ease::OutQuad)
        .Delay(LiftDelay)
        .Unscaled();
    if (GrowupSystem* growup = _growupSys.Get()) {
        growup->SetStrengthLv(_heroSkillData->Id, 1);
    } else {
        engine::Log::Error("growupSys is null");
    }
    if (GrowupUI* pop = _popUI.Get()) pop->Seleted(this);
    light_new_star();
}

void StrengthWidget::Disappear() {
    engine::CanvasGroup* group = _group.Get();
    if (!group) {
        // Nothing to fade: the choice must still come to its end.
        if (GrowupUI* pop = _popUI.Get()) pop->Complete();
        return;
    }
    // The tween is tied to the card's object, which is how KillTweens finds it. A fade stopped
    // that way does not reach Complete.
    engine::Tween::Float(
        gameObject(), [group] { return group->alpha(); },
        [group](float alpha) { group->SetAlpha(alpha); }, 0.0f, DisappearSeconds)
        .Unscaled()
        .OnComplete([this] {
            if (GrowupUI* pop = _popUI.Get()) pop->Complete();
        });
}

void StrengthWidget::KillTweens() {
    engine::Tween::KillTweensOf(gameObject());
    // The star animations run on the "Light" children, not on the card's object, so they are
    // stopped one by one.
    for (size_t i = 0; i < _stars.size(); ++i) {
        if (engine::GameObject* light = star_light(static_cast<int>(i)))
            engine::Tween::KillTweensOf(*light);
    }
}

void StrengthWidget::Release() {
    KillTweens();
    if (_selectBtn && _clickListener != 0) _selectBtn->onClick.RemoveListener(_clickListener);
    // Zero marks the listener as gone: a second Release, such as the one from OnDestroy, skips the
    // removal, and a later Init can wire the tap again.
    _clickListener = 0;
}

float StrengthWidget::NextValue(const HeroSkillData& data, int nowLv) {
    // A strength without levels (MaxNum 0 or less) counts one step whatever nowLv is. Otherwise,
    // with InitValue 10, Value 5, ShowAdd 1 and nowLv 2, the result is (10 + 5 x 3) x 1 = 25.
    const int levels = data.MaxNum <= 0 ? 1 : nowLv + 1;
    return (data.InitValue + data.Value * static_cast<float>(levels)) *
           static_cast<float>(data.ShowAdd);
}

std::string StrengthWidget::FloatText(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminator, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

void StrengthWidget::OnDestroy() {
    Release();
}

void StrengthWidget::reset_card() {
    KillTweens();
    if (engine::CanvasGroup* group = _group.Get()) group->SetAlpha(1.0f);
    engine::Transform& card = transform();
    engine::Vector3 position = card.position();
    position.y = 0.0f;
    card.SetPosition(position);
    card.SetLocalScale(engine::Vector3::one());
    TzTools::SetActive(_selectedNode.Get(), false);
}

void StrengthWidget::show_background() const {
    engine::Button* button = _selectBtn.Get();
    engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    const std::string resource = TextureResource("bgRank_" + std::to_string(_heroSkillData->Rank));
    if (resource.empty()) {
        image->ClearSprite();
    } else {
        image->SetSprite(resource);
    }
}

void StrengthWidget::show_labels() const {
    const LanguageManager& language = LanguageManager::Instance();
    if (engine::Text* rank = _rankLabel.Get())
        rank->SetText(language.GetText(_heroSkillData->RankName));
    if (engine::Text* title = _titleLabel.Get())
        title->SetText(language.GetText(_heroSkillData->Name));
}

void StrengthWidget::show_icon() const {
    engine::RawImage* icon = _icon.Get();
    if (!icon) return;
    // A missing icon shows as a plain square rather than the previous strength's picture.
    icon->SetTextureName(TextureResource(_heroSkillData->Icon));
}

void StrengthWidget::show_stars() {
    for (size_t i = 0; i < _stars.size(); ++i)
        TzTools::SetActive(_stars[i].Get(), false);
    const int count = std::min<int>(_heroSkillData->MaxNum, static_cast<int>(_stars.size()));
    if (_heroSkillData->MaxNum > static_cast<int>(_stars.size())) {
        engine::Log::Warning("StrengthWidget: strength {} has {} levels but the card {} stars",
                             _heroSkillData->Id, _heroSkillData->MaxNum, _stars.size());
    }
    place_stars(count);
    for (int i = 0; i < count; ++i) {
        TzTools::SetActive(_stars[i].Get(), true);
        engine::GameObject* light = star_light(i);
        if (!light) continue;
        light->transform().SetLocalScale(engine::Vector3::one());
        light->SetActive(i < _nowLv);
    }
}

void StrengthWidget::place_stars(int count) {
    // The template lays out the full row; fewer stars are centred on it.
    if (_starX.empty()) {
        // Read once, before any star is moved; later the nodes hold centred positions. A missing
        // star adds 0 to keep the indexes aligned with _stars.
        for (const auto& star : _stars)
            _starX.push_back(star ? engine::RectTransform::Of(*star).anchoredPosition().x : 0.0f);
    }
    // Spacing needs two positions, so a shorter row stays where it is.
    if (count <= 0 || _starX.size() < 2) return;
    const float spacing = _starX[1] - _starX[0];
    const float centre = (_starX.front() + _starX.back()) / 2.0f;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* star = _stars[i].Get();
        if (!star) continue;
        engine::RectTransform& rect = engine::RectTransform::Of(*star);
        // For a row at -100, -50, 0, 50, 100 the spacing is 50 and the centre 0: two stars stand
        // at -25 and 25, three at -50, 0 and 50.
        const float x =
            centre + (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * spacing;
        rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
    }
}

void StrengthWidget::light_new_star() {
    // Only a strength with levels has a star for the new one (none past its last level).
    if (_nowLv < 0 || _nowLv >= _heroSkillData->MaxNum) return;
    // Indexes start at 0, so the level before the choice is the index of the star just gained:
    // with 2 owned, _stars[2] is the third.
    engine::GameObject* light = star_light(_nowLv);
    if (!light || !_stars[_nowLv] || !_stars[_nowLv]->activeSelf()) return;
    light->SetActive(true);
    engine::Transform& star = light->transform();
    // Grows to 1.2 and then shrinks back. The capture refers to the light's own transform, so it
    // outlives this call but not the light.
    engine::Tween::ScaleTo(star, StarScale, StarSeconds).Unscaled().OnComplete([&star] {
        engine::Tween::ScaleTo(star, 1.0f, StarSeconds).Unscaled();
    });
}

engine::GameObject* StrengthWidget::star_light(int index) const {
    if (index < 0 || index >= static_cast<int>(_stars.size())) return nullptr;
    engine::GameObject* star = _stars[index].Get();
    return star ? star->FindChild(StarLightName) : nullptr;
}

}  // namespace Tezmo
