/*
 * Runs one strength choice, from the offered ids to the report that it is complete. Show resets
 * the previous round, gives each offered id to a card and hides the cards left over. Seleted
 * blocks further taps with the mask, makes the other visible cards disappear and counts them in
 * _disappearNum. Complete counts back down, and at zero it tells the GrowupSystem found in the
 * scene. Init or Show must have handed the cards this view and the growth system before they are
 * used.
 */
#include "ui/view/GrowupUI.h"

#include <any>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "game/system/GrowupSystem.h"
#include "ui/widget/StrengthWidget.h"

namespace Tezmo {

namespace {

const std::vector<int>* IdsOf(const MessageData& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The vector
    // is not copied: the pointer is valid only as long as the message data.
    return data.empty() ? nullptr : std::any_cast<std::vector<int>>(&data[0]);
}

GrowupSystem* SceneGrowupSystem() {
    return engine::World::Instance().FindObjectOfType<GrowupSystem>();
}

}  // namespace

void GrowupUI::Init() {
    find_growup_system();
    init_cards();
}

void GrowupUI::Show(const MessageData& data) {
    // The growth system may not have been in the scene at Init, so a missing one is looked up
    // again and the cards are initialised anew with it.
    if (!_growupSys) {
        find_growup_system();
        init_cards();
    }
    // A new choice: nothing of the previous one may still count down or call back.
    stop_cards();
    _disappearNum = 0;
    if (_mask) _mask->SetActive(false);
    const std::vector<int>* ids = IdsOf(data);
    if (!ids) engine::Log::Error("GrowupUI: Show expects [vector<int> strength ids]");
    const size_t count = ids ? ids->size() : 0;
    size_t shown = 0;
    for (size_t index = 0; index < _widgets.size(); ++index) {
        StrengthWidget* card = _widgets[index].Get();
        if (!card) continue;
        // One card per offered strength; a card is never left showing a strength not on offer.
        bool offered = index < count;
        if (offered) {
            card->SetContent((*ids)[index]);
            // A card counts as filled only if it has skill data and reports the id just set;
            // otherwise it is hidden. With ids [5, 7] and three cards, the third fails index <
            // count and is hidden as well.
            offered = card->GetHeroSkillData() && card->GetStrengthId() == (*ids)[index];
        }
        card->gameObject().SetActive(offered);
        if (offered) ++shown;
    }
    if (count > _widgets.size())
        engine::Log::Warning("GrowupUI: {} strengths offered, {} cards", count, _widgets.size());
    BaseUI::Show(data);
    // With no card to tap, Complete would never be reached, so the choice is reported as finished
    // at once.
    if (shown > 0) return;
    engine::Log::Error("GrowupUI: no card can show the offer; the level passes without a choice");
    if (GrowupSystem* growup = SceneGrowupSystem()) growup->StrengthVictory();
}

void GrowupUI::Release() {
    stop_cards();
    for (const auto& widget : _widgets) {
        if (StrengthWidget* card = widget.Get()) card->Release();
    }
    BaseUI::Release();
}

void GrowupUI::Seleted(StrengthWidget* widget) {
    if (_mask) _mask->SetActive(true);
    for (const auto& other : _widgets) {
        StrengthWidget* card = other.Get();
        // Cards hidden by Show are passed over, since they have no fade to wait for. With three
        // cards visible, one tap leaves _disappearNum at 2.
        if (!card || card == widget || !card->gameObject().activeSelf()) continue;
        _disappearNum += 1;
        card->Disappear();
    }
    if (_disappearNum == 0) wait_alone();
}

void GrowupUI::Complete() {
    _disappearNum -= 1;
    // From 2, the first call leaves 1 and returns; the second reaches 0 and goes on to the growth
    // system.
    if (_disappearNum > 0) return;
    GrowupSystem* growup = SceneGrowupSystem();
    if (!growup) {
        engine::Log::Error("growupSys is null");
        return;
    }
    growup->StrengthVictory();
}

void GrowupUI::find_growup_system() {
    _growupSys = SceneGrowupSystem();
    if (!_growupSys) engine::Log::Error("growupSys is null");
}

void GrowupUI::init_cards() {
    for (const auto& widget : _widgets) {
        if (StrengthWidget* card = widget.Get()) card->Init(this, _growupSys.Get());
    }
}

void GrowupUI::stop_cards() {
    // Also ends the timer of wait_alone, which is owned by this view's game object and not by a
    // card.
    engine::Tween::KillTweensOf(gameObject());
    for (const auto& widget : _widgets) {
        if (StrengthWidget* card = widget.Get()) card->KillTweens();
    }
}

void GrowupUI::wait_alone() {
    _disappearNum += 1;
    // The tween changes nothing and serves as a timer. It must be unscaled because game time
    // stands still during the choice, and its Complete takes the count from 1 to 0.
    engine::Tween::Float(gameObject(), 0.0f, 1.0f, StrengthWidget::DisappearSeconds, [](float) {})
        .Unscaled()
        .OnComplete([this] { Complete(); });
}

}  // namespace Tezmo
