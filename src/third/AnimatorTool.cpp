/*
 * Triggers an animation by name and reports its end through a timer rather than through the
 * animator. The delay is the clip's length divided by its speed from a fixed table, so the
 * callback comes after that time even if the animator has moved to another clip.
 */
#include "third/AnimatorTool.h"

#include <array>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "manager/GameFacade.h"
#include "third/TimeEvent/TimeManager.h"

namespace Tezmo {

namespace {

// These speeds only feed the length calculation and are not applied to the animator, so a speed
// changed in an animator state must be changed here too.
constexpr std::array<std::pair<std::string_view, float>, 10> kSpeeds{{
    {"idle", 0.35f},
    {"hit", 1.5f},
    {"dead", 0.8f},
    {"back", 0.65f},
    {"hold", 2.0f},
    {"normalAttack", 1.1f},
    {"specialAttack01", 1.1f},
    {"specialAttack02", 1.1f},
    {"attack4", 4.0f},
    {"attack10", 0.7f},
}};

}  // namespace

float AnimatorTool::GetAnimationSpeed(const engine::Animator*, std::string_view animationName) {
    for (const auto& [name, speed] : kSpeeds) {
        if (name == animationName) return speed;
    }
    return 1.0f;
}

float AnimatorTool::GetAnimationLength(const engine::Animator* animator,
                                       std::string_view animationName) {
    if (!animator) return 0.0f;
    // A 2 second "attack4" clip at speed 4 gives 0.5 seconds.
    return animator->GetClipLength(animationName) / GetAnimationSpeed(animator, animationName);
}

void AnimatorTool::Play(engine::Animator* animator, std::string_view aniName,
                        const TimeTaskDelegate& complete) {
    Play(animator, aniName, complete, GameFacade::Instance().TimeManager());
}

void AnimatorTool::Play(engine::Animator* animator, std::string_view aniName,
                        const TimeTaskDelegate& complete, TimeManager& timer) {
    // Without an animator no task is added, so `complete` is not called.
    if (!animator) {
        engine::Log::Warning("AnimatorTool.Play {}: no animator", aniName);
        return;
    }
    const float duration = GetAnimationLength(animator, aniName);
    animator->SetTrigger(aniName);
    timer.AddTask(duration, false, complete);
}

std::string AnimatorTool::GetAnimationName(const engine::Animator* animator) {
    return animator ? animator->GetCurrentClipName() : std::string();
}

}  // namespace Tezmo
