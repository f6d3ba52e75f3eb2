#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/backend/RgbaImage.h"
#include "engine/backend/offscreen/SoftwareRaster.h"

namespace engine {

// A texture's parts stretched to the sizes it is drawn at, made by SDL's own linear stretch.
// SDL's software renderer stretches a scaled copy into a scratch surface on every draw and
// then blends that onto the frame; keeping the stretch lets the device hand SDL only the
// blend, so every pixel is still SDL's. A few sizes are kept (a picture drawn at two sizes in
// one frame must not stretch twice a frame); the least recently used one makes room.
class StretchedCopies {
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };

public:
    // A stretch: its pixels with their alpha runs, and an SDL surface over those same pixels.
    struct Stretch {
        SoftwareRaster::Texels texels;
        std::unique_ptr<SDL_Surface, SurfaceFree> surface;
    };

    // `part` of `image` stretched to `width` x `height`, in the image's RGBA layout; null if
    // SDL cannot make it (the caller then leaves the whole copy to SDL).
    const Stretch* Get(const RgbaImage& image, const SDL_Rect& part, int width, int height);

private:
    struct Entry {
        SDL_Rect part{};
        std::unique_ptr<const Stretch> stretch;
        uint64_t lastUse = 0;
    };
    static std::unique_ptr<const Stretch> Make(const RgbaImage& image, const SDL_Rect& part,
                                               int width, int height);
    Entry& Oldest();

    std::array<Entry, 4> _entries;
    uint64_t _uses = 0;
};

}  // namespace engine
