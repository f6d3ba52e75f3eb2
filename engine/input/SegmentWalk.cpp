#include "engine/input/SegmentWalk.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

struct Crossing {
    float enter;
    size_t index;
};

// Narrows [enter, leave] to the part of the segment's parameter inside one slab.
bool ClipSlab(float start, float delta, float lo, float hi, float& enter, float& leave) {
    // Along an edge the segment is in the box past the edge, as a point there would be.
    if (delta == 0.0f) return start >= lo && start < hi;
    float t0 = (lo - start) / delta;
    float t1 = (hi - start) / delta;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    return enter <= leave;
}

// Where along the segment (0 at `from`, 1 at `to`) it enters the box, when it crosses it.
std::optional<float> EnterOf(Vector2 from, Vector2 delta, float length, const RectF& box) {
    float enter = 0.0f;
    float leave = 1.0f;
    if (!ClipSlab(from.x, delta.x, box.x, box.Right(), enter, leave)) return std::nullopt;
    if (!ClipSlab(from.y, delta.y, box.y, box.Bottom(), enter, leave)) return std::nullopt;
    if ((leave - enter) * length < SegmentWalk::kMinStretch) return std::nullopt;
    return enter;
}

}  // namespace

std::vector<size_t> SegmentWalk::Crossed(Vector2 from, Vector2 to, std::span<const RectF> boxes) {
    const Vector2 delta = to - from;
    const float length = std::hypot(delta.x, delta.y);
    std::vector<Crossing> entries;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (length < kMinStretch) {
            if (boxes[i].Contains(from.x, from.y)) entries.push_back({0.0f, i});
            continue;
        }
        if (const auto enter = EnterOf(from, delta, length, boxes[i]))
            entries.push_back({*enter, i});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Crossing& a, const Crossing& b) { return a.enter < b.enter; });
    std::vector<size_t> order;
    order.reserve(entries.size());
    for (const Crossing& entry : entries)
        order.push_back(entry.index);
    return order;
}

}  // namespace engine
