/*
 * Builds an animation clip from JSON and answers what it shows, and which events it passes, at a
 * given time. Loading sorts frames and events by time, and the lookups depend on that order: one
 * does a binary search, another stops at the first event that is too late. The lookups do not
 * apply the loop flag, so wrapping the time is up to the caller.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// TextureAt returns a reference, so the empty result needs an object that outlives the call.
const std::string kNoTexture;

// A "frames" array wins over "texture" even when it is empty. The single "texture" becomes one
// frame at time 0.
std::vector<AnimationClip::Frame> ReadFrames(const nlohmann::json& clip) {
    std::vector<AnimationClip::Frame> frames;
    if (auto it = clip.find("frames"); it != clip.end() && it->is_array()) {
        for (const auto& f : *it) {
            if (!f.is_object() || !f.contains("texture") || !f["texture"].is_string()) {
                Log::Warning("animation clip: a frame needs a \"texture\": {}", f.dump());
                continue;
            }
            // A frame without a texture is only skipped, but a "time" of the wrong type throws and
            // makes FromJson reject the whole clip.
            frames.push_back({std::max(0.0f, f.value("time", 0.0f)), f["texture"]});
        }
    } else if (auto tex = clip.find("texture"); tex != clip.end() && tex->is_string()) {
        frames.push_back({0.0f, *tex});
    }
    // Stable, so frames with equal times keep their file order, and TextureAt then shows the last
    // of them.
    std::stable_sort(frames.begin(), frames.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return frames;
}

std::vector<AnimationEvent> ReadEvents(const nlohmann::json& clip, float length) {
    std::vector<AnimationEvent> events;
    auto it = clip.find("events");
    if (it == clip.end() || !it->is_array()) return events;
    for (const auto& e : *it) {
        if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
            Log::Warning("animation clip: an event needs a \"function\": {}", e.dump());
            continue;
        }
        AnimationEvent event;
        // An event beyond the end is moved onto it: time 1.4 in a clip of length 1.0 becomes 1.0.
        // The clamp needs a length that is not negative, which FromJson ensures.
        event.time = std::clamp(e.value("time", 0.0f), 0.0f, length);
        event.function = e["function"];
        event.argument = e.value("argument", "");
        events.push_back(std::move(event));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return events;
}

}  // namespace

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& clip) {
    if (!clip.is_object() || !clip.contains("name") || !clip["name"].is_string()) {
        Log::Error("animation clip without a name: {}", clip.dump());
        return std::nullopt;
    }
    AnimationClip out;
    try {
        out._name = clip["name"];
        // "length" is preferred, then "duration", then 0. It must be set before ReadEvents, which
        // clamps to it.
        out._length = std::max(0.0f, clip.value("length", clip.value("duration", 0.0f)));
        out._loop = clip.value("loop", false);
        out._frames = ReadFrames(clip);
        out._events = ReadEvents(clip, out._length);
        out._motion = MotionCurve::FromJson(clip);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("animation clip '{}': {}", out._name, e.what());
        return std::nullopt;
    }
    return out;
}

// Finds the first frame later than the time and steps back one. With frames at 0, 0.1 and 0.2,
// both 0.1 and 0.15 give the second. A time before the first frame gives the first.
const std::string& AnimationClip::TextureAt(float time) const {
    if (_frames.empty()) return kNoTexture;
    auto next = std::upper_bound(_frames.begin(), _frames.end(), time,
                                 [](float t, const Frame& f) { return t < f.time; });
    return next == _frames.begin() ? _frames.front().texture : (next - 1)->texture;
}

AnimationPose AnimationClip::PoseAt(float time) const {
    const MotionCurve::Key key = _motion.Sample(time);
    return {TextureAt(time), key.offset, key.scale, key.angle};
}

// The range excludes from and includes to, so back-to-back calls report an event once; one at time
// 0 needs a negative from. Results are appended to out and point into this clip, so they must not
// outlive it.
void AnimationClip::EventsBetween(float from, float to,
                                  std::vector<const AnimationEvent*>& out) const {
    for (const AnimationEvent& event : _events) {
        if (event.time > to) break;
        if (event.time > from) out.push_back(&event);
    }
}

}  // namespace engine
