/*
 * Opens and closes a view by scaling it over the length of a named clip, using routines that run
 * across frames. Show activates the object and pops it in; Hide shrinks it while a second routine
 * waits out the clip and then deactivates it. The scaling is relative to the resting scale saved
 * in Awake, which therefore has to run first.
 */
#include "ui/BaseUI.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace Tezmo {

namespace {

// How far a view is shrunk when it pops in and when it has been put away.
constexpr float kClipScale = 0.8f;

// Starts fast and slows towards the end: t = 0.5 gives 0.75.
float ease_out_quad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace

void BaseUI::Awake() {
    _restScale = transform().localScale();
}

void BaseUI::Show(const MessageData&) {
    // A view shown again while it is still closing stays open.
    StopRoutine(_hideRoutine);
    _hideRoutine = {};
    gameObject().SetActive(true);
    play_clip(PopClip, kClipScale, 1.0f);
}

void BaseUI::Hide() {
    // A second closing routine would overwrite the handle of the first, and Show could then no
    // longer stop that one.
    if (IsHiding()) return;
    const float length = ClipLength(PutClip);
    play_clip(PutClip, 1.0f, kClipScale);
    _hideRoutine = StartRoutine(put_and_deactivate(length));
}

void BaseUI::Release() {
    engine::GameObject::Destroy(&gameObject());
}

float BaseUI::ClipLength(std::string_view clip) const {
    const auto it = _clips.find(clip);
    return it == _clips.end() ? 0.0f : it->second;
}

void BaseUI::SetClip(std::string clip, float length) {
    // A negative length is stored as 0, which play_clip treats like an unknown clip: no animation.
    _clips[std::move(clip)] = std::max(0.0f, length);
}

void BaseUI::LoadFields(BaseUI& view, const nlohmann::json& fields) {
    const auto clips = fields.find("_clips");
    if (clips == fields.end()) return;
    if (!clips->is_object()) {
        engine::Log::Error("view '{}': _clips must map clip names to lengths", view.name());
        return;
    }
    for (const auto& [clip, length] : clips->items()) {
        if (!length.is_number()) {
            engine::Log::Error("view '{}': clip '{}' has no length", view.name(), clip);
            continue;
        }
        view.SetClip(clip, length.get<float>());
    }
}

engine::Routine BaseUI::put_and_deactivate(float length) {
    // Waits in real time, as play_scale does, so the game's time scale does not pull the two
    // apart.
    co_await engine::WaitForSecondsRealtime{length};
    stop_clips();
    gameObject().SetActive(false);
    transform().SetLocalScale(_restScale);
}

engine::Routine BaseUI::play_scale(float from, float to, float length) {
    const double start = engine::Time::unscaledTime();
    while (true) {
        const float elapsed = static_cast<float>(engine::Time::unscaledTime() - start);
        // Divides by `length`, so it must be above zero; play_clip starts no routine otherwise.
        const float t = std::clamp(elapsed / length, 0.0f, 1.0f);
        // Halfway through a pop from 0.8 to 1.0 the factor is 0.8 + 0.2 * 0.75 = 0.95.
        const float factor = from + (to - from) * ease_out_quad(t);
        transform().SetLocalScale(_restScale * factor);
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame{};
    }
}

void BaseUI::play_clip(std::string_view clip, float from, float to) {
    // Stopping first leaves a single routine writing the scale, and puts the view at its resting
    // scale if the new clip has no length.
    stop_clips();
    const float length = ClipLength(clip);
    if (length <= 0.0f) return;
    _clipRoutine = StartRoutine(play_scale(from, to, length));
}

void BaseUI::stop_clips() {
    StopRoutine(_clipRoutine);
    _clipRoutine = {};
    transform().SetLocalScale(_restScale);
}

}  // namespace Tezmo
