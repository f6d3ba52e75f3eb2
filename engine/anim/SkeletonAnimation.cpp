#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

const std::string kNoClip;

}  // namespace

bool SkeletonAnimation::SetSkeleton(std::string_view name) {
    auto skeleton = AnimationLibrary::Instance().Skeleton(name);
    SetSkeleton(skeleton);
    return skeleton != nullptr;
}

void SkeletonAnimation::SetSkeleton(std::shared_ptr<const SkeletonData> skeleton) {
    // Tracks hold raw pointers to clips inside the skeleton, so they must go before the old
    // skeleton can be freed.
    _tracks.clear();
    _skeleton = std::move(skeleton);
    if (_skeleton && !_spritePathSet) {
        _spritePath = _skeleton->sprite();
        // Unbinding puts the node back and makes the next ShowPose look up the new path.
        _pose.Bind(nullptr);
    }
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop,
                                     Completion onComplete) {
    const AnimationClip* clip = _skeleton ? _skeleton->FindAnimation(name) : nullptr;
    if (!clip) {
        Log::Warning("skeleton '{}' on '{}': no animation '{}'",
                     _skeleton ? _skeleton->name() : std::string("(none)"), gameObject().name(),
                     name);
        return false;
    }
    // The new serial marks a separate playback, even when the same clip is set again, so an
    // Advance under way on this track knows to stop.
    _tracks[track] = Track{clip, loop, 0.0f, false, std::move(onComplete), ++_serial};
    ShowPose();
    return true;
}

void SkeletonAnimation::SetCompletion(int track, Completion onComplete) {
    if (auto it = _tracks.find(track); it != _tracks.end())
        it->second.onComplete = std::move(onComplete);
}

void SkeletonAnimation::ClearTrack(int track) {
    _tracks.erase(track);
    ShowPose();
}

void SkeletonAnimation::ClearTracks() {
    _tracks.clear();
    ShowPose();
}

const std::string& SkeletonAnimation::GetCurrentAnimation(int track) const {
    auto it = _tracks.find(track);
    return it == _tracks.end() ? kNoClip : it->second.clip->name();
}

float SkeletonAnimation::GetTrackTime(int track) const {
    auto it = _tracks.find(track);
    return it == _tracks.end() ? 0.0f : it->second.time;
}

bool SkeletonAnimation::IsComplete(int track) const {
    auto it = _tracks.find(track);
    return it != _tracks.end() && it->second.complete;
}

bool SkeletonAnimation::IsLooping(int track) const {
    auto it = _tracks.find(track);
    return it != _tracks.end() && it->second.loop;
}

float SkeletonAnimation::GetAnimationDuration(std::string_view name) const {
    const AnimationClip* clip = _skeleton ? _skeleton->FindAnimation(name) : nullptr;
    return clip ? clip->length() : 0.0f;
}

void SkeletonAnimation::SetTimeScale(float scale) {
    _timeScale = std::max(0.0f, scale);
}

void SkeletonAnimation::SetSpritePath(std::string path) {
    _spritePath = std::move(path);
    _spritePathSet = true;
    _pose.Bind(nullptr);
}

void SkeletonAnimation::SetStartingAnimation(std::string name, bool loop) {
    _startName = std::move(name);
    _startLoop = loop;
}

void SkeletonAnimation::Awake() {
    if (!_startName.empty()) SetAnimation(0, _startName, _startLoop);
}

void SkeletonAnimation::Update() {
    const float delta =
        (_unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * _timeScale;
    if (delta <= 0.0f || _tracks.empty()) return;
    // Callbacks may add or erase tracks, which would upset a walk over the map itself. A track
    // number added meanwhile first advances on the next update.
    std::vector<int> tracks;
    for (const auto& [index, track] : _tracks)
        tracks.push_back(index);
    // A callback may destroy this component; the Ref shows that before any member is touched
    // again.
    const Ref<SkeletonAnimation> self(this);
    for (int index : tracks) {
        Advance(index, delta);
        if (!self) return;
    }
    ShowPose();
}

void SkeletonAnimation::OnDestroy() {
    _tracks.clear();
    _pose.Bind(nullptr);
}

void SkeletonAnimation::Advance(int index, float seconds) {
    auto it = _tracks.find(index);
    if (it == _tracks.end()) return;
    Track& track = it->second;
    const uint64_t serial = track.serial;
    const float length = track.clip->length();
    if (!track.loop || length <= 0.0f) {
        if (track.complete) return;
        track.time = std::min(track.time + seconds, length);
        if (track.time >= length) {
            track.complete = true;
            Complete(index, serial);
        }
        return;
    }
    track.time += seconds;
    for (int pass = 0; pass < AnimationClip::kMaxWrapsPerFrame; ++pass) {
        auto current = _tracks.find(index);
        if (current == _tracks.end() || current->second.serial != serial ||
            current->second.time < length)
            return;
        current->second.time -= length;
        if (!Complete(index, serial)) return;
    }
    if (auto current = _tracks.find(index); current != _tracks.end())
        current->second.time = std::fmod(current->second.time, length);
}

// Runs the track's callback; false when the callback took the track or this component away.
bool SkeletonAnimation::Complete(int index, uint64_t serial) {
    // Copied, because the callback may replace or clear its track and so destroy the stored
    // function while it runs. The track exists here, as Advance has just looked it up.
    Completion callback = _tracks[index].onComplete;
    if (!callback) return true;
    const Ref<SkeletonAnimation> self(this);
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error("skeleton animation completion on '{}' failed: {}", gameObject().name(),
                   e.what());
    }
    if (!self) return false;
    auto it = _tracks.find(index);
    return it != _tracks.end() && it->second.serial == serial;
}

void SkeletonAnimation::ShowPose() {
    if (!_pose.node()) {
        GameObject* target =
            _spritePath.empty() ? &gameObject() : gameObject().FindPath(_spritePath);
        if (!target) {
            Log::Error("skeleton animation on '{}': no child '{}' to show on", gameObject().name(),
                       _spritePath);
            target = &gameObject();
        }
        _pose.Bind(target);
    }
    if (_tracks.empty()) {
        _pose.Restore();
        return;
    }
    // The map is ordered by track number, so its last entry is the highest track.
    const Track& top = _tracks.rbegin()->second;
    const AnimationPose pose = top.clip->PoseAt(top.time);
    _pose.Apply(pose, pose.texture);
}

}  // namespace engine
