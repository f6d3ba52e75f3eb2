#include "engine/replay/ReplayFrame.h"

#include <algorithm>

#include "engine/replay/ReplayDecoder.h"
#include "engine/replay/ReplayEncoder.h"

namespace engine {

namespace {

constexpr uint64_t kMostEvents = 1u << 16;
// Wider than any display; a hostile file cannot ask for a frame of gigabytes.
constexpr uint64_t kMostPixels = 1u << 13;
constexpr uint64_t kMostDelivered = 1u << 16;
constexpr uint64_t kMostOutside = 1u << 10;
constexpr size_t kMostValue = 1u << 16;
constexpr auto kLastType = static_cast<uint64_t>(InputEvent::Type::Resumed);

constexpr uint64_t kHeld = 1;
constexpr uint64_t kPressed = 2;
constexpr uint64_t kReleased = 4;
constexpr uint64_t kQuit = 8;
constexpr uint64_t kResized = 16;
constexpr uint64_t kPaused = 32;
constexpr uint64_t kResumed = 64;
constexpr uint64_t kBackground = 128;

uint64_t FlagsOf(const PlatformEvents& events) {
    const PointerState& p = events.pointer;
    return (p.held ? kHeld : 0) | (p.pressedThisFrame ? kPressed : 0) |
           (p.releasedThisFrame ? kReleased : 0) | (events.quitRequested ? kQuit : 0) |
           (events.resized ? kResized : 0) | (events.paused ? kPaused : 0) |
           (events.resumed ? kResumed : 0) | (events.inBackground ? kBackground : 0);
}

void SetFlags(PlatformEvents& events, uint64_t flags) {
    events.pointer.held = (flags & kHeld) != 0;
    events.pointer.pressedThisFrame = (flags & kPressed) != 0;
    events.pointer.releasedThisFrame = (flags & kReleased) != 0;
    events.quitRequested = (flags & kQuit) != 0;
    events.resized = (flags & kResized) != 0;
    events.paused = (flags & kPaused) != 0;
    events.resumed = (flags & kResumed) != 0;
    events.inBackground = (flags & kBackground) != 0;
}

}  // namespace

void ReplayFrame::Encode(ReplayEncoder& out) const {
    out.Float(delta);
    out.Varint(FlagsOf(events));
    out.Float(events.pointer.position.x);
    out.Float(events.pointer.position.y);
    out.Varint(events.pointerEvents.size());
    for (const InputEvent& event : events.pointerEvents) {
        out.Varint(static_cast<uint64_t>(event.type));
        out.Float(event.position.x);
        out.Float(event.position.y);
    }
    if (events.resized) {
        out.Varint(static_cast<uint64_t>(std::max(0, outputWidth)));
        out.Varint(static_cast<uint64_t>(std::max(0, outputHeight)));
    }
    out.Varint(delivered.size());
    for (const uint32_t channel : delivered)
        out.Varint(channel);
    out.Varint(outside.size());
    for (const auto& [kind, value] : outside) {
        out.Bytes(kind);
        out.Bytes(value);
    }
}

bool ReplayFrame::Decode(ReplayDecoder& in) {
    delta = in.Float();
    SetFlags(events, in.Bounded(0xff));
    events.pointer.position.x = in.Float();
    events.pointer.position.y = in.Float();
    const uint64_t count = in.Bounded(kMostEvents);
    events.pointerEvents.clear();
    for (uint64_t i = 0; i < count && !in.failed(); ++i) {
        InputEvent event;
        event.type = static_cast<InputEvent::Type>(in.Bounded(kLastType));
        event.position.x = in.Float();
        event.position.y = in.Float();
        events.pointerEvents.push_back(event);
    }
    outputWidth = events.resized ? static_cast<int>(in.Bounded(kMostPixels)) : 0;
    outputHeight = events.resized ? static_cast<int>(in.Bounded(kMostPixels)) : 0;
    const uint64_t callbacks = in.Bounded(kMostDelivered);
    delivered.clear();
    for (uint64_t i = 0; i < callbacks && !in.failed(); ++i)
        delivered.push_back(static_cast<uint32_t>(in.Bounded(UINT32_MAX)));
    const uint64_t values = in.Bounded(kMostOutside);
    outside.clear();
    for (uint64_t i = 0; i < values && !in.failed(); ++i) {
        std::string kind = in.Bytes(kMostValue);
        outside.emplace_back(std::move(kind), in.Bytes(kMostValue));
    }
    return !in.failed();
}

}  // namespace engine
