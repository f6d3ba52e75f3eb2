/*
 * Connects the animation components to the ComponentRegistry by giving each a name and a loader
 * that copies JSON fields into its setters. A setter runs only when its field was read, so an
 * absent field leaves the component's own default in place.
 */
#include "engine/anim/AnimComponents.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

namespace {

void LoadAnimator(Animator& animator, const nlohmann::json& fields, const TemplateContext&) {
    std::string text;
    if (ReadField(fields, "prefix", text)) animator.SetTexturePrefix(text);
    if (ReadField(fields, "sprite", text)) animator.SetSpritePath(text);
    float speed = 1.0f;
    if (ReadField(fields, "speed", speed)) animator.SetSpeed(speed);
    // The controller comes last, when the prefix, sprite path and speed have already been set.
    if (ReadField(fields, "controller", text)) animator.SetController(text);
}

void LoadSkeleton(SkeletonAnimation& skeleton, const nlohmann::json& fields,
                  const TemplateContext&) {
    std::string text;
    if (ReadField(fields, "sprite", text)) skeleton.SetSpritePath(text);
    if (ReadField(fields, "skeleton", text)) skeleton.SetSkeleton(text);
    float scale = 1.0f;
    if (ReadField(fields, "timeScale", scale)) skeleton.SetTimeScale(scale);
    bool unscaled = false;
    if (ReadField(fields, "unscaledTime", unscaled)) skeleton.SetUnscaledTime(unscaled);
    std::string animation;
    bool loop = false;
    // The result is ignored because a missing "loop" simply means false. The flag is used only
    // together with "animation"; on its own it changes nothing.
    ReadField(fields, "loop", loop);
    if (ReadField(fields, "animation", animation)) skeleton.SetStartingAnimation(animation, loop);
}

}  // namespace

void RegisterAnimComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<Animator>("Animator", LoadAnimator);
    registry.Register<SkeletonAnimation>("SkeletonAnimation", LoadSkeleton);
}

}  // namespace engine
