#include "engine/backend/offscreen/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Triangle corners are snapped to this many steps per pixel, so that edges shared by two
// triangles are decided exactly once (no seams, no pixel blended twice).
constexpr int kSubpixel = 16;

uint32_t Scale(uint32_t value, uint32_t by) {
    return by == 255 ? value : value * by / 255;
}

// One texel onto one frame pixel.
void Put(uint8_t* d, const uint8_t* s, Color tint, BlendMode blend) {
    const uint32_t a = Scale(s[3], tint.a);
    if (a == 0) return;
    uint32_t r = Scale(s[0], tint.r), g = Scale(s[1], tint.g), b = Scale(s[2], tint.b);
    if (blend == BlendMode::Additive) {
        if (a < 255) r = r * a / 255, g = g * a / 255, b = b * a / 255;
        d[0] = static_cast<uint8_t>(std::min<uint32_t>(255, d[0] + r));
        d[1] = static_cast<uint8_t>(std::min<uint32_t>(255, d[1] + g));
        d[2] = static_cast<uint8_t>(std::min<uint32_t>(255, d[2] + b));
        return;
    }
    if (a == 255) {
        d[0] = static_cast<uint8_t>(r), d[1] = static_cast<uint8_t>(g);
        d[2] = static_cast<uint8_t>(b), d[3] = 255;
        return;
    }
    const uint32_t keep = 255 - a;
    d[0] = static_cast<uint8_t>(r * a / 255 + keep * d[0] / 255);
    d[1] = static_cast<uint8_t>(g * a / 255 + keep * d[1] / 255);
    d[2] = static_cast<uint8_t>(b * a / 255 + keep * d[2] / 255);
    d[3] = static_cast<uint8_t>(a + keep * d[3] / 255);
}

int AlphaClass(uint8_t alpha) {
    return alpha == 0 ? 0 : alpha == 255 ? 1 : 2;
}

// One row of untinted alpha blending, left to right: opaque runs are copied, transparent ones
// skipped, only the texels in between blended.
void PlainRow(uint8_t* d, const uint8_t* s, const uint8_t* runs, int count) {
    int i = 0;
    while (i < count) {
        const int run = std::min<int>(runs[i], count - i);
        const uint8_t alpha = s[3];
        if (alpha == 255) {
            std::memcpy(d, s, static_cast<size_t>(run) * 4);
        } else if (alpha != 0) {
            for (int k = 0; k < run; ++k)
                Put(d + k * 4, s + k * 4, Color::White(), BlendMode::Alpha);
        }
        i += run, s += 4 * run, d += 4 * run;
    }
}

// The texel work of a triangle's pixels, decided once per triangle: untinted alpha blending
// (most of what the world draws) stores opaque texels as they are, the rest goes through Put.
struct PlainShade {
    void operator()(uint8_t* d, const uint8_t* s) const {
        if (s[3] == 255) {
            std::memcpy(d, s, 4);
            return;
        }
        if (s[3] != 0) Put(d, s, Color::White(), BlendMode::Alpha);
    }
};

struct TintedShade {
    Color tint;
    BlendMode blend;

    void operator()(uint8_t* d, const uint8_t* s) const {
        if (s[3] != 0) Put(d, s, tint, blend);
    }
};

// Nearest texels along one row of a triangle: (u, v) in texels, stepped by (du, dv) a pixel.
struct RowWalk {
    const uint8_t* texels;
    int width, height;
    float u, v, du, dv;
};

template <typename Shade>
void ShadeRow(uint8_t* dst, int64_t count, RowWalk walk, Shade shade) {
    const int lastX = walk.width - 1, lastY = walk.height - 1;
    for (int64_t k = 0; k < count; ++k, walk.u += walk.du, walk.v += walk.dv, dst += 4) {
        const int tx = std::clamp(static_cast<int>(walk.u), 0, lastX);
        const int ty = std::clamp(static_cast<int>(walk.v), 0, lastY);
        shade(dst, walk.texels + (static_cast<size_t>(ty) * walk.width + tx) * 4);
    }
}

struct Point {
    int64_t x, y;
};

Point Snap(Vector2 p) {
    return {std::llround(p.x * kSubpixel), std::llround(p.y * kSubpixel)};
}

// Twice the signed area of (a, b, p); positive on the inner side of a wound-positive edge.
int64_t Edge(Point a, Point b, Point p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Which of two triangles sharing an edge owns the pixels exactly on it: the one that walks
// the edge upwards (or rightwards along a level edge).
bool OwnsTies(Point a, Point b) {
    const int64_t dy = b.y - a.y;
    return dy < 0 || (dy == 0 && b.x - a.x > 0);
}

// Pixel offsets [first, last] along a row; each edge keeps those where value + k * step >= 0.
struct Range {
    int64_t first, last;

    void Narrow(int64_t value, int64_t step) {
        if (step == 0) {
            if (value < 0) last = first - 1;
            return;
        }
        if (step > 0) {
            // value + k * step >= 0  <=>  k >= ceil(-value / step)
            const int64_t need = -value;
            if (need > 0) first = std::max(first, (need + step - 1) / step);
            return;
        }
        // value + k * step >= 0  <=>  k <= floor(value / -step)
        if (value < 0) {
            last = first - 1;
            return;
        }
        last = std::min(last, value / -step);
    }
};

}  // namespace

SoftwareRaster::Texels SoftwareRaster::Texels::From(RgbaImage image) {
    Texels texels{std::move(image), {}};
    const RgbaImage& im = texels.image;
    texels.runs.resize(static_cast<size_t>(std::max(0, im.width)) * std::max(0, im.height));
    for (int y = 0; y < im.height; ++y) {
        const size_t rowStart = static_cast<size_t>(y) * im.width;
        uint8_t run = 0;
        int cls = -1;
        for (int x = im.width - 1; x >= 0; --x) {
            const int here = AlphaClass(im.pixels[(rowStart + x) * 4 + 3]);
            run = here == cls && run < UINT8_MAX ? static_cast<uint8_t>(run + 1) : uint8_t{1};
            cls = here;
            texels.runs[rowStart + x] = run;
        }
    }
    return texels;
}

SoftwareRaster::SoftwareRaster(Frame frame, std::optional<Clip> clip) : _frame(frame) {
    _clip = {0, 0, frame.width, frame.height};
    if (!clip) return;
    _clip.x0 = std::max(_clip.x0, clip->x0);
    _clip.y0 = std::max(_clip.y0, clip->y0);
    _clip.x1 = std::min(_clip.x1, clip->x1);
    _clip.y1 = std::min(_clip.y1, clip->y1);
}

void SoftwareRaster::Blit(const Texels& texture, const Copy& copy) const {
    if (copy.tint.a == 0) return;
    const RgbaImage& image = texture.image;
    const int x0 = std::max(copy.dstX, _clip.x0), x1 = std::min(copy.dstX + copy.width, _clip.x1);
    const int y0 = std::max(copy.dstY, _clip.y0), y1 = std::min(copy.dstY + copy.height, _clip.y1);
    if (x0 >= x1 || y0 >= y1) return;
    const bool plain = copy.tint == Color::White() && copy.blend == BlendMode::Alpha;
    const int count = x1 - x0;
    const int firstColumn = x0 - copy.dstX;
    const int sx = copy.srcX + (copy.flipX ? copy.width - 1 - firstColumn : firstColumn);
    const ptrdiff_t step = copy.flipX ? -4 : 4;
    for (int y = y0; y < y1; ++y) {
        const int row = y - copy.dstY;
        const int sy = copy.srcY + (copy.flipY ? copy.height - 1 - row : row);
        const size_t first = static_cast<size_t>(sy) * image.width + sx;
        const uint8_t* s = &image.pixels[first * 4];
        uint8_t* d = _frame.pixels + static_cast<size_t>(y) * _frame.pitch + x0 * 4;
        if (plain && !copy.flipX) {
            PlainRow(d, s, &texture.runs[first], count);
            continue;
        }
        for (int i = 0; i < count; ++i, s += step, d += 4) {
            if (s[3] != 0) Put(d, s, copy.tint, copy.blend);
        }
    }
}

bool SoftwareRaster::Fits(std::span<const Vertex> vertices) {
    // Snapped corners stay small enough that edge products cannot overflow 64 bits.
    constexpr float kLimit = 1 << 20;
    return std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) {
        return std::fabs(v.position.x) < kLimit && std::fabs(v.position.y) < kLimit;
    });
}

void SoftwareRaster::Triangles(const Texels& texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, BlendMode blend) const {
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        Triangle(texture, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]],
                 blend);
}

void SoftwareRaster::Triangle(const Texels& texels, const Vertex& va, const Vertex& vb,
                              const Vertex& vc, BlendMode blend) const {
    const Color tint = va.color;
    const RgbaImage& image = texels.image;
    if (tint.a == 0 || image.Empty()) return;
    Point a = Snap(va.position), b = Snap(vb.position), c = Snap(vc.position);
    Vector2 ua = va.uv, ub = vb.uv, uc = vc.uv;
    int64_t area = Edge(a, b, c);
    if (area == 0) return;
    if (area < 0) {
        std::swap(b, c);
        std::swap(ub, uc);
        area = -area;
    }
    const auto floorPixel = [](int64_t v) {
        return static_cast<int>(v >= 0 ? v / kSubpixel : -((-v + kSubpixel - 1) / kSubpixel));
    };
    const int x0 = std::max(_clip.x0, floorPixel(std::min({a.x, b.x, c.x})));
    const int x1 = std::min(_clip.x1, floorPixel(std::max({a.x, b.x, c.x})) + 1);
    const int y0 = std::max(_clip.y0, floorPixel(std::min({a.y, b.y, c.y})));
    const int y1 = std::min(_clip.y1, floorPixel(std::max({a.y, b.y, c.y})) + 1);
    if (x0 >= x1 || y0 >= y1) return;
    // Pixels exactly on an edge count only for the triangle that owns it.
    const int64_t biasA = OwnsTies(b, c) ? 0 : -1;  // edge opposite a
    const int64_t biasB = OwnsTies(c, a) ? 0 : -1;
    const int64_t biasC = OwnsTies(a, b) ? 0 : -1;
    // Each edge function grows by these per pixel step in x.
    const int64_t stepA = -(c.y - b.y) * kSubpixel;
    const int64_t stepB = -(a.y - c.y) * kSubpixel;
    const int64_t stepC = -(b.y - a.y) * kSubpixel;
    const double inv = 1.0 / static_cast<double>(area);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // Texture coordinates scaled to texels once, so a step is one add per pixel.
    const float du = static_cast<float>((ua.x * stepA + ub.x * stepB + uc.x * stepC) * inv) * w;
    const float dv = static_cast<float>((ua.y * stepA + ub.y * stepB + uc.y * stepC) * inv) * h;
    const int span = x1 - x0;
    const bool plain = tint == Color::White() && blend == BlendMode::Alpha;
    for (int y = y0; y < y1; ++y) {
        const Point p{static_cast<int64_t>(x0) * kSubpixel + kSubpixel / 2,
                      static_cast<int64_t>(y) * kSubpixel + kSubpixel / 2};
        const int64_t ea = Edge(b, c, p), eb = Edge(c, a, p), ec = Edge(a, b, p);
        // The run of this row inside all three edges, worked out once instead of per pixel.
        Range inside{0, span - 1};
        inside.Narrow(ea + biasA, stepA);
        inside.Narrow(eb + biasB, stepB);
        inside.Narrow(ec + biasC, stepC);
        if (inside.first > inside.last) continue;
        const RowWalk walk{image.pixels.data(),
                           image.width,
                           image.height,
                           static_cast<float>((ua.x * ea + ub.x * eb + uc.x * ec) * inv) * w +
                               du * static_cast<float>(inside.first),
                           static_cast<float>((ua.y * ea + ub.y * eb + uc.y * ec) * inv) * h +
                               dv * static_cast<float>(inside.first),
                           du,
                           dv};
        uint8_t* dst = _frame.pixels + static_cast<size_t>(y) * _frame.pitch +
                       static_cast<size_t>(x0 + inside.first) * 4;
        const int64_t count = inside.last - inside.first + 1;
        if (plain)
            ShadeRow(dst, count, walk, PlainShade{});
        else
            ShadeRow(dst, count, walk, TintedShade{tint, blend});
    }
}

}  // namespace engine
