#pragma once

#include <string>
#include <string_view>

#include "third/TimeEvent/TimeTaskDelegate.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Tezmo {

class TimeManager;

// Plays actor animations at the speeds their states run at, and calls back once a clip has
// played through. A null animator gives 0, an empty name, and plays nothing.
class AnimatorTool {
public:
    AnimatorTool() = delete;

    // The playback speed of the actors' state of that name; 1 for any other name.
    static float GetAnimationSpeed(const engine::Animator* animator,
                                   std::string_view animationName);
    // Seconds the clip takes at its state's speed; 0 when the controller has no such clip.
    static float GetAnimationLength(const engine::Animator* animator,
                                    std::string_view animationName);
    // Sets the trigger `aniName` and calls `complete` once the clip has played through, as a
    // one-shot task of the facade's timer.
    static void Play(engine::Animator* animator, std::string_view aniName,
                     const TimeTaskDelegate& complete);
    // The same on the given timer.
    static void Play(engine::Animator* animator, std::string_view aniName,
                     const TimeTaskDelegate& complete, TimeManager& timer);
    // The clip playing on layer 0, or "".
    static std::string GetAnimationName(const engine::Animator* animator);
};

}  // namespace Tezmo
