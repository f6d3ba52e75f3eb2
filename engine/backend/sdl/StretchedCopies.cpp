#include "engine/backend/sdl/StretchedCopies.h"

#include <algorithm>

namespace engine {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

const StretchedCopies::Stretch* StretchedCopies::Get(const RgbaImage& image, const SDL_Rect& part,
                                                     int width, int height) {
    ++_uses;
    for (Entry& entry : _entries) {
        if (!entry.stretch || !SameRect(entry.part, part)) continue;
        const RgbaImage& kept = entry.stretch->texels.image;
        if (kept.width != width || kept.height != height) continue;
        entry.lastUse = _uses;
        return entry.stretch.get();
    }
    auto stretch = Make(image, part, width, height);
    if (!stretch) return nullptr;
    Entry& slot = Oldest();
    slot = Entry{part, std::move(stretch), _uses};
    return slot.stretch.get();
}

std::unique_ptr<const StretchedCopies::Stretch> StretchedCopies::Make(const RgbaImage& image,
                                                                      const SDL_Rect& part,
                                                                      int width, int height) {
    // SDL only reads through the view, whatever its signature says.
    void* pixels = const_cast<uint8_t*>(image.pixels.data());
    std::unique_ptr<SDL_Surface, SurfaceFree> view(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    auto stretch = std::make_unique<Stretch>();
    RgbaImage out{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    std::unique_ptr<SDL_Surface, SurfaceFree> outView(SDL_CreateRGBSurfaceWithFormatFrom(
        out.pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!view || !outView) return nullptr;
    SDL_Rect from = part;
    if (SDL_SoftStretchLinear(view.get(), &from, outView.get(), nullptr) != 0) return nullptr;
    outView.reset();
    stretch->texels = SoftwareRaster::Texels::From(std::move(out));
    // The moved pixels keep their buffer; the surface looks at them where they now live.
    RgbaImage& kept = stretch->texels.image;
    stretch->surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(kept.pixels.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!stretch->surface) return nullptr;
    return stretch;
}

StretchedCopies::Entry& StretchedCopies::Oldest() {
    return *std::min_element(_entries.begin(), _entries.end(),
                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
}

}  // namespace engine
