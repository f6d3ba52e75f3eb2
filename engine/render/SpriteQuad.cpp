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

bool AxisAligned(const std::vector<Vertex>& v) {
    for (size_t i = 0; i < v.size(); ++i) {
        const Vector2 a = v[i].position, b = v[(i + 1) % v.size()].position;
        if (std::fabs(a.x - b.x) >= kAligned && std::fabs(a.y - b.y) >= kAligned) return false;
    }
    return true;
}

// A convex polygon as a fan of triangles. A quad whose edges run along the screen's axes gets
// a fan around its centre instead: SDL takes two triangles forming such a rectangle for a
// texture copy and then maps quarter-turned texture coordinates wrongly. Texture coordinates
// are affine over the quad, so the centre's are the mean of the corners'.
void DrawPolygon(RenderDevice& device, const Camera& camera, const Texture& texture,
                 const std::vector<ClipVertex>& polygon, Color tint, BlendMode blend) {
    if (polygon.size() < 3) return;
    const int n = static_cast<int>(polygon.size());
    std::vector<Vertex> vertices;
    vertices.reserve(polygon.size() + 1);
    for (const ClipVertex& v : polygon) {
        const Vector3 s = camera.WorldToScreenPoint(v.world);
        vertices.push_back({{s.x, s.y}, tint, v.uv});
    }
    std::vector<int> indices;
    indices.reserve(polygon.size() * 3);
    if (n == 4 && AxisAligned(vertices)) {
        Vertex centre{{}, tint, {}};
        for (const Vertex& v : vertices) {
            centre.position = centre.position + v.position * 0.25f;
            centre.uv = centre.uv + v.uv * 0.25f;
        }
        vertices.push_back(centre);
        for (int i = 0; i < n; ++i)
            indices.insert(indices.end(), {n, i, (i + 1) % n});
    } else {
        for (int i = 1; i + 1 < n; ++i)
            indices.insert(indices.end(), {0, i, i + 1});
    }
    device.DrawTriangles(&texture, vertices, indices, blend);
}

}  // namespace

void SpriteQuad::Draw(RenderDevice& device, const Camera& camera, const Texture& texture) const {
    if (tint.a == 0) return;
    if (clip) {
        int behind = 0;
        for (const Vector3& c : corners)
            behind += clip->SignedDistance(c) < 0.0f ? 1 : 0;
        if (behind == 4) return;
        if (behind > 0) {
            std::vector<ClipVertex> polygon;
            for (size_t i = 0; i < 4; ++i)
                polygon.push_back({corners[i], uvs[i]});
            DrawPolygon(device, camera, texture, ClipAgainst(polygon, *clip), tint, blend);
            return;
        }
    }
    std::array<Vector3, 4> s;
    for (size_t i = 0; i < 4; ++i)
        s[i] = camera.WorldToScreenPoint(corners[i]);
    const bool upright = std::fabs(s[0].y - s[1].y) < kAligned &&
                         std::fabs(s[0].x - s[3].x) < kAligned &&
                         std::fabs(s[2].y - s[3].y) < kAligned;
    // The software renderer copies a texture fastest at its own size; stretched, its
    // triangles beat its scaled copies, so only same-size quads go as copies.
    const bool ownSize = std::fabs(std::fabs(s[1].x - s[0].x) - texture.Width()) < 0.5f &&
                         std::fabs(std::fabs(s[0].y - s[3].y) - texture.Height()) < 0.5f;
    if (!upright || !ownSize) {
        std::vector<ClipVertex> polygon;
        for (size_t i = 0; i < 4; ++i)
            polygon.push_back({corners[i], uvs[i]});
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
