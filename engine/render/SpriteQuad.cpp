#include "engine/render/SpriteQuad.h"

#include <cmath>
#include <vector>

#include "engine/backend/RenderDevice.h"
#include "engine/backend/Vertex.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

constexpr float kAligned = 0.01f;  // pixels

struct ClipVertex {
    Vector3 world;
    Vector2 uv;
};

// Sutherland-Hodgman against one plane: the part of a convex polygon in front of it.
std::vector<ClipVertex> ClipAgainst(const std::vector<ClipVertex>& polygon,
                                    const ClipPlane& plane) {
    std::vector<ClipVertex> kept;
    kept.reserve(polygon.size() + 2);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const ClipVertex& a = polygon[i];
        const ClipVertex& b = polygon[(i + 1) % polygon.size()];
        const float da = plane.SignedDistance(a.world);
        const float db = plane.SignedDistance(b.world);
        if (da >= 0.0f) kept.push_back(a);
        if ((da >= 0.0f) == (db >= 0.0f)) continue;
        const float t = da / (da - db);
        kept.push_back({Vector3::Lerp(a.world, b.world, t),
                        {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}});
    }
    return kept;
}

void DrawPolygon(RenderDevice& device, const Camera& camera, const Texture& texture,
                 const std::vector<ClipVertex>& polygon, Color tint, BlendMode blend) {
    if (polygon.size() < 3) return;
    std::vector<Vertex> vertices;
    vertices.reserve(polygon.size());
    for (const ClipVertex& v : polygon) {
        const Vector3 s = camera.WorldToScreenPoint(v.world);
        vertices.push_back({{s.x, s.y}, tint, v.uv});
    }
    std::vector<int> indices;
    indices.reserve((polygon.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    device.DrawTriangles(&texture, vertices, indices, blend);
}

}  // namespace

void SpriteQuad::Draw(RenderDevice& device, const Camera& camera, const Texture& texture) const {
    if (tint.a == 0) return;
    if (clip) {
        int behind = 0;
        for (const Vector3& c : corners) behind += clip->SignedDistance(c) < 0.0f ? 1 : 0;
        if (behind == 4) return;
        if (behind > 0) {
            std::vector<ClipVertex> polygon;
            for (size_t i = 0; i < 4; ++i) polygon.push_back({corners[i], uvs[i]});
            DrawPolygon(device, camera, texture, ClipAgainst(polygon, *clip), tint, blend);
            return;
        }
    }
    std::array<Vector3, 4> s;
    for (size_t i = 0; i < 4; ++i) s[i] = camera.WorldToScreenPoint(corners[i]);
    const bool upright = std::fabs(s[0].y - s[1].y) < kAligned &&
                         std::fabs(s[0].x - s[3].x) < kAligned &&
                         std::fabs(s[2].y - s[3].y) < kAligned;
    if (!upright) {
        std::vector<ClipVertex> polygon;
        for (size_t i = 0; i < 4; ++i) polygon.push_back({corners[i], uvs[i]});
        DrawPolygon(device, camera, texture, polygon, tint, blend);
        return;
    }
    const RectF dst{std::fmin(s[0].x, s[1].x), std::fmin(s[0].y, s[3].y),
                    std::fabs(s[1].x - s[0].x), std::fabs(s[0].y - s[3].y)};
    // Which texture edge lands on the left and on the top decides the flips.
    const float leftU = s[0].x <= s[1].x ? uvs[0].x : uvs[1].x;
    const float topV = s[3].y <= s[0].y ? uvs[3].y : uvs[0].y;
    DrawOptions options;
    options.tint = tint;
    options.blend = blend;
    options.flipX = leftU > 0.5f;
    options.flipY = topV > 0.5f;
    device.Draw(texture, dst, options);
}

}  // namespace engine
