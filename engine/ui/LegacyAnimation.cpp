/*
 * Plays named clips of scale and alpha on its node. AddClip prepares and stores a clip, Play makes
 * it current and shows its first frame, and Update advances the time and samples until the length
 * is reached. _playing points into _clips and is null when nothing plays, so code that changes the
 * vector must look the clip up again.
 */
#include "engine/ui/LegacyAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void LegacyAnimation::AddClip(UiAnimationClip clip) {
    // The sort is stable, so keys with equal times keep the order they were given in.
    std::stable_sort(clip.keys.begin(), clip.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    // This relies on the sort above: keys at 0, 0.1 and 0.3 give a length of 0.3. A positive
    // length is kept as given.
    if (clip.length <= 0.0f && !clip.keys.empty())
        clip.length = std::max(0.0f, clip.keys.back().time);
    const std::string name = clip.name;
    const bool wasPlaying = _playing != nullptr;
    // The name is copied because the erase below may destroy the clip that _playing points to.
    const std::string playingName = wasPlaying ? _playing->name : std::string();
    // A clip of the same name is replaced; if it was playing, the new one carries on from the
    // current _time.
    std::erase_if(_clips, [&](const UiAnimationClip& c) { return c.name == name; });
    _clips.push_back(std::move(clip));
    // The vector may have moved its clips.
    _playing = wasPlaying ? Find(playingName) : nullptr;
}

const UiAnimationClip* LegacyAnimation::Find(std::string_view name) const {
    for (const auto& clip : _clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

bool LegacyAnimation::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

float LegacyAnimation::Length(std::string_view name) const {
    const UiAnimationClip* clip = Find(name);
    return clip ? clip->length : 0.0f;
}

bool LegacyAnimation::Play(std::string_view name) {
    const UiAnimationClip* clip = Find(name);
    if (!clip) return false;
    _playing = clip;
    _time = 0.0f;
    Sample(*clip, 0.0f);
    // A clip without duration has already shown its one frame, so isPlaying is false even though
    // Play returns true.
    if (clip->length <= 0.0f) _playing = nullptr;
    return true;
}

void LegacyAnimation::Stop() {
    _playing = nullptr;
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
    return _playing && _playing->name == name;
}

void LegacyAnimation::Update() {
    if (!_playing) return;
    _time += Time::unscaledDeltaTime();
    const UiAnimationClip& clip = *_playing;
    if (_time >= clip.length) {
        // Sampling at the length itself, not at the overshot time, gives the same last frame
        // whatever the frame rate.
        Sample(clip, clip.length);
        _playing = nullptr;
        return;
    }
    Sample(clip, _time);
}

void LegacyAnimation::Sample(const UiAnimationClip& clip, float time) {
    if (const auto scale = clip.ScaleAt(time)) {
        // Clips animate x and y only, so the node's z scale is carried over.
        const float z = transform().localScale().z;
        transform().SetLocalScale({scale->x, scale->y, z});
    }
    if (const auto alpha = clip.AlphaAt(time)) {
        auto* group = GetComponent<CanvasGroup>();
        if (!group) group = gameObject().AddComponent<CanvasGroup>();
        group->SetAlpha(*alpha);
    }
}

}  // namespace engine
