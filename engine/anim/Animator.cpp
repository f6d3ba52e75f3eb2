#include "engine/anim/Animator.h"

#include <algorithm>
#include <exception>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr std::string_view kPrefixMark = "{prefix}";
// The name getters return references, so their empty result needs a string that outlives the call.
const std::string kNone;

// The receivers on `node`, or on the nearest parent that has any.
std::vector<Ref<Component>> FindReceivers(GameObject& node) {
    // Refs rather than plain pointers, because a receiver may destroy another one while an event
    // is being delivered.
    std::vector<Ref<Component>> found;
    for (GameObject* at = &node; at && found.empty(); at = at->parent()) {
        for (const auto& c : at->components()) {
            if (c->IsAlive() && dynamic_cast<AnimationEventReceiver*>(c.get()))
                found.emplace_back(c.get());
        }
    }
    return found;
}

// Whether `texture` with every prefix mark replaced by `prefix` reads `resolved`.
bool ResolvesTo(std::string_view texture, std::string_view prefix, std::string_view resolved) {
    // Compares piece by piece without building a string. For "Texture/{prefix}_attack" and the
    // prefix "role/monster_1001", it strips "Texture/", then the prefix, then "_attack" from the
    // resolved name, and the match holds if nothing is left.
    while (true) {
        const size_t mark = texture.find(kPrefixMark);
        const std::string_view plain = texture.substr(0, mark);
        if (!resolved.starts_with(plain)) return false;
        resolved.remove_prefix(plain.size());
        if (mark == std::string_view::npos) return resolved.empty();
        if (!resolved.starts_with(prefix)) return false;
        resolved.remove_prefix(prefix.size());
        texture.remove_prefix(mark + kPrefixMark.size());
    }
}

}  // namespace

bool Animator::SetController(std::string_view name) {
    auto controller = AnimationLibrary::Instance().Controller(name);
    // A null controller is passed on as well, so a failed load also stops whatever was playing.
    SetController(controller);
    return controller != nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    Reset();
}

void Animator::SetTexturePrefix(std::string prefix) {
    _prefix = std::move(prefix);
    _prefixSet = true;
    // The clip's string is the same as before but now resolves differently; forgetting its address
    // makes ShowPose build the name again.
    _textureFrom = nullptr;
    if (_state) ShowPose();
}

void Animator::SetSpritePath(std::string path) {
    _spritePath = std::move(path);
    _spritePathSet = true;
    _pose.Bind(nullptr);
    if (_state) ShowPose();
}

void Animator::SetSpeed(float speed) {
    // Playback never runs backwards. At 0, Update returns early, so transitions wait too.
    _speed = std::max(0.0f, speed);
}

void Animator::SetTrigger(std::string_view name) {
    SetAnyParameter(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    SetAnyParameter(name, false);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int slot = _controller ? _controller->ParameterSlot(name) : -1;
    // The lookup cannot miss here: slots are built from the declared parameters, so a valid slot
    // means the name is in the map.
    return slot >= 0 && _values[slot] &&
           _controller->parameters().find(name)->second == AnimatorParameterType::Trigger;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int slot = SlotOf(name, AnimatorParameterType::Bool);
    if (slot >= 0) Store(slot, value);
}

bool Animator::GetBool(std::string_view name) const {
    const int slot = SlotOf(name, AnimatorParameterType::Bool);
    return slot >= 0 && _values[slot];
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller && _controller->parameters().contains(name);
}

bool Animator::Play(std::string_view state) {
    const AnimatorState* target = _controller ? _controller->FindState(state) : nullptr;
    if (!target) {
        Log::Warning("animator on '{}': no state '{}' to play", gameObject().name(), state);
        return false;
    }
    EnterState(target);
    ShowPose();
    return true;
}

const std::string& Animator::GetCurrentStateName() const {
    return _state ? _state->name() : kNone;
}

const std::string& Animator::GetCurrentClipName() const {
    return _clip ? _clip->name() : kNone;
}

bool Animator::IsInState(std::string_view state) const {
    return _state && _state->name() == state;
}

float Animator::GetCurrentNormalizedTime() const {
    // A clip without length has no fraction to compute: it counts as 0 until it has been played
    // through, then as 1.
    if (!_clip || _clip->length() <= 0.0f) return _finished ? 1.0f : 0.0f;
    return _time / _clip->length();
}

float Animator::GetClipLength(std::string_view clip) const {
    const AnimationClip* found = _controller ? _controller->FindClip(clip) : nullptr;
    return found ? found->length() : 0.0f;
}

std::vector<std::string> Animator::GetClipNames() const {
    std::vector<std::string> names;
    if (_controller) {
        for (const auto& clip : _controller->clips())
            names.push_back(clip.name());
    }
    return names;
}

void Animator::Awake() {
    if (_state) ShowPose();
}

void Animator::Update() {
    if (!_state) return;
    const float delta = Time::deltaTime() * _speed;
    if (delta <= 0.0f) return;
    // Events may replace the controller or the state; keep what this frame started with.
    const auto controller = _controller;
    TakeTransition();
    Advance(delta * _state->speed());
    // A finished clip moves on in the same frame, and the next one starts at 0 without the time
    // left over. An empty or unknown "next" leaves the state at the end of its clip.
    if (_state && _finished && !_state->next().empty()) {
        if (const AnimatorState* next = _controller->FindState(_state->next())) EnterState(next);
    }
    if (_state) ShowPose();
}

void Animator::OnDestroy() {
    _pose.Bind(nullptr);
}

void Animator::Reset() {
    _values.clear();
    _state = nullptr;
    _clip = nullptr;
    _textureFrom = nullptr;
    if (!_controller) return;
    _values.assign(_controller->parameterCount(), false);
    // A prefix or sprite path set by hand outlasts a change of controller; otherwise the new
    // controller's own values apply.
    if (!_prefixSet) _prefix = _controller->prefix();
    if (!_spritePathSet) {
        _spritePath = _controller->sprite();
        _pose.Bind(nullptr);
    }
    EnterState(_controller->FindState(_controller->defaultState()));
    ShowPose();
}

void Animator::EnterState(const AnimatorState* state) {
    _state = state;
    _recheck = true;
    _clip = state ? _controller->FindClip(state->clip()) : nullptr;
    _time = 0.0f;
    // EventsBetween leaves out its lower bound, so a start below 0 is what lets events at time 0
    // fire.
    _cursor = -1.0f;
    _finished = false;
}

void Animator::Store(int slot, bool value) {
    // Writing the value already held does not cause a new look at the transitions, so setting a
    // bool every frame stays cheap.
    if (static_cast<bool>(_values[slot]) == value) return;
    _values[slot] = value;
    _recheck = true;
}

// Takes at most one transition per call. Entering a state sets the recheck flag again, so the new
// state's own transitions are tried on the next Update.
bool Animator::TakeTransition() {
    // Conditions read only the parameters and the state: with neither changed since the last
    // look, no transition holds.
    if (!_recheck) return false;
    _recheck = false;
    for (const auto& t : _controller->anyState()) {
        // Without this test, an any-state transition on a bool that stays true would restart its
        // target state again and again.
        if (!Holds(t) || (!t.UsesTrigger() && t.to() == _state->name())) continue;
        Consume(t);
        EnterState(_controller->FindState(t.to()));
        return true;
    }
    for (const auto& t : _state->transitions()) {
        if (!Holds(t)) continue;
        Consume(t);
        EnterState(_controller->FindState(t.to()));
        return true;
    }
    return false;
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    // All conditions must match, so an empty list always holds. A condition without a slot never
    // does.
    return std::all_of(transition.conditions().begin(), transition.conditions().end(),
                       [&](const AnimatorTransition::Condition& c) {
                           return c.slot >= 0 && static_cast<bool>(_values[c.slot]) == c.value;
                       });
}

void Animator::Consume(const AnimatorTransition& transition) {
    for (const auto& c : transition.conditions()) {
        if (c.isTrigger && c.slot >= 0) Store(c.slot, false);
    }
}

void Animator::Advance(float seconds) {
    if (seconds <= 0.0f || _finished || !_clip) return;
    const AnimatorState* state = _state;
    const float length = _clip->length();
    if (!_clip->loop() || length <= 0.0f) {
        const float end = std::min(_time + seconds, length);
        const float from = _cursor;
        _time = _cursor = end;
        _finished = end >= length;
        Raise(from, end);
        return;
    }
    float remaining = seconds;
    for (int pass = 0; pass < AnimationClip::kMaxWrapsPerFrame && _state == state; ++pass) {
        const float end = _time + remaining;
        const float from = _cursor;
        if (end < length) {
            _time = _cursor = end;
            Raise(from, end);
            return;
        }
        remaining = end - length;
        _time = 0.0f;
        _cursor = -1.0f;
        Raise(from, length);
    }
}

void Animator::Raise(float from, float to) {
    if (_clip->events().empty()) return;  // most clips raise nothing
    std::vector<const AnimationEvent*> events;
    _clip->EventsBetween(from, to, events);
    if (events.empty()) return;
    const auto keep = _controller;  // the events point into it
    const AnimatorState* state = _state;
    const Ref<Animator> self(this);
    for (const AnimationEvent* event : events) {
        Deliver(*event);
        // A receiver may have destroyed us or moved us to another state.
        if (!self || _state != state) return;
    }
}

void Animator::Deliver(const AnimationEvent& event) {
    for (const Ref<Component>& ref : FindReceivers(gameObject())) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(ref.Get());
        // The cast gives null for a null pointer, so a receiver that is gone by now is skipped.
        if (!receiver) continue;
        // One failing receiver must not keep the event from the others or break off the frame.
        try {
            receiver->OnAnimationEvent(event.function, event.argument);
        } catch (const std::exception& e) {
            Log::Error("animation event {}({}) on '{}' failed: {}", event.function, event.argument,
                       gameObject().name(), e.what());
        }
    }
}

void Animator::ShowPose() {
    if (!_clip) return;
    // The node is looked up when first needed and again after the binding is dropped, so a new
    // sprite path takes effect here.
    if (!_pose.node()) {
        GameObject* target =
            _spritePath.empty() ? &gameObject() : gameObject().FindPath(_spritePath);
        if (!target) {
            Log::Error("animator on '{}': no child '{}' to show clips on", gameObject().name(),
                       _spritePath);
            // Binding to the animator's own node also means the failed lookup is not repeated and
            // logged every frame.
            target = &gameObject();
        }
        _pose.Bind(target);
        _textureFrom = nullptr;  // the new node shows nothing of ours yet
    }
    // Most frames show the texture of the frame before; only a new one is put together and
    // handed on (an empty name keeps the one shown).
    const std::string& texture = _clip->TextureAt(_time);
    // Compares addresses, not text: TextureAt returns a reference, and the same string object
    // means the same frame texture.
    const bool changed = &texture != _textureFrom;
    if (changed) {
        if (!ResolvesTo(texture, _prefix, _texture)) _texture = Resolve(texture);
        _textureFrom = &texture;
    }
    _pose.Apply(_clip->motion().Sample(_time), changed ? _texture : kNone);
}

std::string Animator::Resolve(const std::string& texture) const {
    std::string out = texture;
    // The search goes on behind the inserted prefix, so a prefix that itself contains the mark
    // cannot make this loop endless.
    for (size_t at = out.find(kPrefixMark); at != std::string::npos;
         at = out.find(kPrefixMark, at + _prefix.size()))
        out.replace(at, kPrefixMark.size(), _prefix);
    return out;
}

void Animator::SetAnyParameter(std::string_view name, bool value) {
    const int slot = _controller ? _controller->ParameterSlot(name) : -1;
    if (slot < 0) {
        WarnUnknown(name, AnimatorParameterType::Trigger);
        return;
    }
    Store(slot, value);
}

int Animator::SlotOf(std::string_view name, AnimatorParameterType type) const {
    if (_controller) {
        auto it = _controller->parameters().find(name);
        if (it != _controller->parameters().end() && it->second == type)
            return _controller->ParameterSlot(name);
    }
    WarnUnknown(name, type);
    return -1;
}

void Animator::WarnUnknown(std::string_view name, AnimatorParameterType type) const {
    const char* kind = type == AnimatorParameterType::Trigger ? "trigger" : "bool";
    // The kind is part of the key, so one name can be reported once as a trigger and once as a
    // bool.
    if (_warned.emplace(std::string(kind) + " " + std::string(name)).second) {
        Log::Warning("animator '{}': no {} parameter '{}'",
                     _controller ? _controller->name() : std::string("(none)"), kind, name);
    }
}

}  // namespace engine
