#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseApplier.h"
#include "engine/core/Component.h"

namespace engine {

// Plays an AnimatorController on game time (Time::deltaTime() × speed × the state's speed):
// one layer, bool and trigger parameters, clip events, and the clip's pose shown on a node.
//
// Each frame, in Update: the first transition whose conditions hold is taken (any-state
// transitions first, then the current state's; an any-state transition without a trigger
// never re-enters the state it leads to), then the clip advances and raises the events it
// passes, each exactly once per pass, then a clip that does not loop and has played through
// goes on to its state's "next". With no game time passing (time scale 0) nothing happens:
// triggers wait, no event fires.
//
// Template fields (ComponentRegistry name "Animator"):
//   "controller"  name of resources/Animation/<name>.json
//   "speed"       playback speed factor (default 1)
//   "prefix"      texture prefix for "{prefix}" in clip textures (default: the controller's)
//   "sprite"      child path of the node that shows the clips (default: the controller's,
//                 "" = the animator's own node)
class Animator : public Component {
public:
    // Loads a controller by name (null when missing: the animator then does nothing).
    bool SetController(std::string_view name);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    void SetTexturePrefix(std::string prefix);
    const std::string& texturePrefix() const { return _prefix; }
    void SetSpritePath(std::string path);

    float speed() const { return _speed; }
    void SetSpeed(float speed);

    // Parameters. Names the controller does not declare are ignored (warned once each).
    // SetTrigger on a bool parameter sets it true, and ResetTrigger sets it false.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state now, from the start of its clip (no transition, triggers untouched).
    bool Play(std::string_view state);

    // Layer 0 as it stands: the state and the clip it plays ("" before a controller is set).
    const std::string& GetCurrentStateName() const;
    const std::string& GetCurrentClipName() const;
    bool IsInState(std::string_view state) const;
    // Seconds into the current clip, and that as a fraction of the clip's length.
    float GetCurrentClipTime() const { return _time; }
    float GetCurrentNormalizedTime() const;

    // The length in seconds of the first clip of that name, 0 when there is none. This is the
    // clip's own length: state speeds and the animator's speed are not applied.
    float GetClipLength(std::string_view clip) const;
    std::vector<std::string> GetClipNames() const;

    // The texture (resolved resource name) the current pose shows; empty when its clip has
    // none. The shown node gets it through its sprite or image.
    const std::string& currentTexture() const { return _texture; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Reset();
    void EnterState(const AnimatorState* state);
    bool TakeTransition();
    void Store(int slot, bool value);
    bool Holds(const AnimatorTransition& transition) const;
    void Consume(const AnimatorTransition& transition);
    void Advance(float seconds);
    void Raise(float from, float to);
    void Deliver(const AnimationEvent& event);
    void ShowPose();
    std::string Resolve(const std::string& texture) const;
    // Trigger calls reach bools too: a declared parameter of either type is set.
    void SetAnyParameter(std::string_view name, bool value);
    // The slot of a declared parameter of that type; -1 (warned once) otherwise.
    int SlotOf(std::string_view name, AnimatorParameterType type) const;
    void WarnUnknown(std::string_view name, AnimatorParameterType type) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<char> _values;  // bools and set triggers, by the controller's parameter slot
    bool _recheck = true;       // a parameter or the state changed since transitions were tried
    const AnimatorState* _state = nullptr;
    const AnimationClip* _clip = nullptr;
    float _time = 0.0f;
    float _cursor = -1.0f;  // last clip time whose events were raised; below 0 at a pass start
    bool _finished = false;
    float _speed = 1.0f;
    std::string _prefix;
    bool _prefixSet = false;
    std::string _spritePath;
    bool _spritePathSet = false;
    std::string _texture;
    const std::string* _textureFrom = nullptr;  // the clip texture `_texture` was resolved from
    PoseApplier _pose;
    mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace engine
