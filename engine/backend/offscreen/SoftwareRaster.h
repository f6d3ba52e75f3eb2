#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/backend/BlendMode.h"
#include "engine/backend/Color.h"
#include "engine/backend/RgbaImage.h"
#include "engine/backend/Vertex.h"

namespace engine {

// Draws straight into an RGBA frame in memory: the offscreen device's quick paths for what the
// world draws most (same-size copies and textured triangles of one colour). Fully transparent
// texels are skipped and opaque ones stored without blending; everything is clipped to the
// clip rectangle before a pixel is touched. Blending follows the device's documented rules:
// alpha  dst = src * a + dst * (1 - a),  dstA = a + dstA * (1 - a);
// add    dst = src * a + dst,            dstA unchanged.
class SoftwareRaster {
public:
    struct Frame {
        uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;  // bytes per row
    };
    struct Clip {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
    };
    struct Copy {
        int srcX = 0, srcY = 0, width = 0, height = 0;  // texture pixels
        int dstX = 0, dstY = 0;                         // frame pixels
        bool flipX = false;
        bool flipY = false;
        Color tint = Color::White();
        BlendMode blend = BlendMode::Alpha;
    };

    // A texture's pixels as the raster reads them: with, for each texel, how many texels of
    // its row from it on are as transparent, as opaque or as in-between as it is (at most
    // 255: a longer run simply starts again there).
    struct Texels {
        RgbaImage image;
        std::vector<uint8_t> runs;

        static Texels From(RgbaImage image);
    };

    SoftwareRaster(Frame frame, std::optional<Clip> clip);

    // The `copy.src` part of the texture at its own size.
    void Blit(const Texels& texture, const Copy& copy) const;
    // Whether every corner is a number within the range the triangle raster handles exactly.
    static bool Fits(std::span<const Vertex> vertices);
    // Triangles of `vertices` (three indices each), textured by nearest texel and all tinted
    // with the first vertex's colour (callers check that the colours agree).
    void Triangles(const Texels& texture, std::span<const Vertex> vertices,
                   std::span<const int> indices, BlendMode blend) const;

private:
    void Triangle(const Texels& texture, const Vertex& a, const Vertex& b, const Vertex& c,
                  BlendMode blend) const;

    Frame _frame;
    Clip _clip;
};

}  // namespace engine
