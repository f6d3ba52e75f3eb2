/*
 * Moves pictures between PNG files and RgbaImage through temporary SDL surfaces. Loading decodes
 * the file, converts it to RGBA and copies it out row by row; saving wraps the caller's pixels in
 * a surface and encodes that. Each surface is freed before the call returns, and failures are
 * logged.
 */
#include "engine/backend/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

std::optional<RgbaImage> ImageIO::LoadPngPixels(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("image: cannot read {}: {}", file.string(), SDL_GetError());
        return std::nullopt;
    }
    // RGBA32 names a byte order, not a packed integer, so memory holds R, G, B, A on any CPU, as
    // RgbaImage requires.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("image: cannot convert {}: {}", file.string(), SDL_GetError());
        return std::nullopt;
    }
    RgbaImage image{rgba->w, rgba->h, {}};
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    image.pixels.resize(rowBytes * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    // A surface row may be padded, so pitch can exceed width * 4, while RgbaImage rows are tight.
    // Copying row by row drops the padding.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.pixels.data() + rowBytes * y,
                    source + static_cast<size_t>(rgba->pitch) * y, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool ImageIO::SavePngPixels(const std::filesystem::path& file, const RgbaImage& image) {
    // The size must match exactly, because SDL will read height rows of width * 4 bytes straight
    // from this buffer.
    if (image.Empty() ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        Log::Error("image: nothing to write to {}", file.string());
        return false;
    }
    // SDL only reads the pixels here; the const_cast does not lead to a write.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("image: cannot wrap pixels for {}: {}", file.string(), SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) Log::Error("image: cannot write {}: {}", file.string(), SDL_GetError());
    // The surface only borrowed the pixels, so freeing it leaves the image's buffer alone.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
