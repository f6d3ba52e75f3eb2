#include "engine/backend/sdl/StretchedCopies.h"

#include <algorithm>

namespace engine {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

SDL_Surface* StretchedCopies::Get(const RgbaImage& image, const SDL_Rect& part, int width,
                                  int height) {
    ++_uses;
    for (Entry& entry : _entries) {
        if (!entry.surface || !SameRect(entry.part, part) || entry.surface->w != width ||
            entry.surface->h != height)
            continue;
        entry.lastUse = _uses;
        return entry.surface.get();
    }
    auto surface = Stretch(image, part, width, height);
    if (!surface) return nullptr;
    Entry& slot = Oldest();
    slot = Entry{part, std::move(surface), _uses};
    return slot.surface.get();
}

std::unique_ptr<SDL_Surface, StretchedCopies::SurfaceFree> StretchedCopies::Stretch(
    const RgbaImage& image, const SDL_Rect& part, int width, int height) {
    // SDL only reads through the view, whatever its signature says.
    void* pixels = const_cast<uint8_t*>(image.pixels.data());
    std::unique_ptr<SDL_Surface, SurfaceFree> view(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    std::unique_ptr<SDL_Surface, SurfaceFree> out(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!view || !out) return nullptr;
    SDL_Rect from = part;
    if (SDL_SoftStretchLinear(view.get(), &from, out.get(), nullptr) != 0) return nullptr;
    return out;
}

StretchedCopies::Entry& StretchedCopies::Oldest() {
    return *std::min_element(_entries.begin(), _entries.end(),
                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
}

}  // namespace engine
