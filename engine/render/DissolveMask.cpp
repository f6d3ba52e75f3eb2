#include "engine/render/DissolveMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kRim = 0.07f;  // noise band along the cut that glows
constexpr float kRimR = 1.0f, kRimG = 0.62f, kRimB = 0.18f;

float Hash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

// Value noise on a lattice of `cells` per side, smoothly interpolated.
float ValueNoise(float u, float v, float cells) {
    const float x = u * cells, y = v * cells;
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = SmoothStep(x - ix), fy = SmoothStep(y - iy);
    const float top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * fx;
    const float bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
}

uint8_t Mix(uint8_t from, float to, float t) {
    return static_cast<uint8_t>(std::lround(from + (to * 255.0f - from) * t));
}

}  // namespace

float DissolveMask::Noise(float u, float v) {
    const float n = ValueNoise(u, v, 5.0f) * 0.65f + ValueNoise(u, v, 13.0f) * 0.35f;
    // Interpolated noise gathers around 0.5; stretch it so the whole range of amounts shows.
    return std::clamp((n - 0.2f) / 0.6f, 0.0f, 0.9999f);
}

RgbaImage DissolveMask::Apply(const RgbaImage& source, float amount) {
    RgbaImage out = source;
    if (source.Empty()) return out;
    const float keep = std::clamp(amount, 0.0f, 1.0f);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            uint8_t* p = &out.pixels[(static_cast<size_t>(y) * source.width + x) * 4];
            if (p[3] == 0) continue;
            const float n = Noise((x + 0.5f) / source.width, (y + 0.5f) / source.height);
            // Scale the threshold so amount 1 keeps everything and 0 keeps nothing, rim too.
            const float threshold = keep * (1.0f + kRim) - kRim;
            if (n >= threshold + kRim) {
                p[3] = 0;
                continue;
            }
            if (n < threshold) continue;
            const float glow = 1.0f - (threshold + kRim - n) / kRim * 0.5f;
            p[0] = Mix(p[0], kRimR, glow);
            p[1] = Mix(p[1], kRimG, glow);
            p[2] = Mix(p[2], kRimB, glow);
        }
    }
    return out;
}

}  // namespace engine
