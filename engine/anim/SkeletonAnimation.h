#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/PoseApplier.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"

namespace engine {

// Stand-in for a skeletal-animation runtime: named animations from a SkeletonData document
// played on numbered tracks, once or looping, with a completion callback. The pose of the
// highest track that plays something is shown on the node (texture, offset, scale, roll), so
// world markers and UI graphics alike get their motion.
//
// Completion follows the skeletal runtimes' rule: an animation played once completes once,
// when it reaches its end, and then holds its last pose until the track is cleared or given
// another animation; a looping one completes at the end of every pass. Setting an animation
// replaces the track's previous one and its callback without calling it.
//
// Template fields (ComponentRegistry name "SkeletonAnimation"):
//   "skeleton"      name of resources/Skeleton/<name>.json
//   "animation"     animation started on track 0 when the component wakes ("" = none)
//   "loop"          whether that animation loops (default false)
//   "timeScale"     playback speed factor (default 1)
//   "unscaledTime"  play on unscaled time, so it moves while the game is paused (default false)
//   "sprite"        child path of the node that shows the pose ("" = own node)
class SkeletonAnimation : public Component {
public:
    using Completion = std::function<void()>;

    bool SetSkeleton(std::string_view name);
    void SetSkeleton(std::shared_ptr<const SkeletonData> skeleton);
    const SkeletonData* skeleton() const { return _skeleton.get(); }

    // Plays `name` on `track` from its start; false (logged) when the skeleton has no such
    // animation, in which case the track is left as it was.
    bool SetAnimation(int track, std::string_view name, bool loop, Completion onComplete = {});
    // Replaces the callback of what the track plays now; nothing when the track is empty.
    void SetCompletion(int track, Completion onComplete);
    void ClearTrack(int track);
    void ClearTracks();

    // The animation on the track ("" when it is empty), how far it has played in seconds,
    // and whether a once-played animation has reached its end.
    const std::string& GetCurrentAnimation(int track = 0) const;
    float GetTrackTime(int track = 0) const;
    bool IsComplete(int track = 0) const;
    bool IsLooping(int track = 0) const;
    // The duration of a named animation of the skeleton, 0 when there is none.
    float GetAnimationDuration(std::string_view name) const;

    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale);
    bool unscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    void SetSpritePath(std::string path);
    void SetStartingAnimation(std::string name, bool loop);

    // The texture the shown pose names (resolved resource name; empty when none yet).
    const std::string& currentTexture() const { return _pose.texture(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Track {
        const AnimationClip* clip = nullptr;
        bool loop = false;
        float time = 0.0f;
        bool complete = false;
        Completion onComplete;
        uint64_t serial = 0;
    };

    void Advance(int track, float seconds);
    bool Complete(int track, uint64_t serial);
    void ShowPose();

    std::shared_ptr<const SkeletonData> _skeleton;
    std::map<int, Track> _tracks;
    uint64_t _serial = 0;
    float _timeScale = 1.0f;
    bool _unscaledTime = false;
    std::string _spritePath;
    bool _spritePathSet = false;
    std::string _startName;
    bool _startLoop = false;
    PoseApplier _pose;
};

}  // namespace engine
