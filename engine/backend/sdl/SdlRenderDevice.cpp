#include "engine/backend/sdl/SdlRenderDevice.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/backend/ImageSize.h"
#include "engine/backend/Letterbox.h"
#include "engine/backend/RasterCache.h"
#include "engine/backend/RasterEntry.h"
#include "engine/backend/sdl/SdlTexture.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int kMaxRasterSide = static_cast<int>(RasterEntry::kMaxSide);

// Anything but Additive becomes ordinary alpha blending.
SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Rounds the two edges and takes the size from them, so rectangles that touch still touch in whole
// pixels. With x = 0.4 and w = 1.2 the edges round to 0 and 2, giving a width of 2, and a
// neighbour starting at 1.6 begins at 2. Rounding the width by itself would give 1 and leave a
// gap.
SDL_Rect ToSdlRect(const RectF& r) {
    const int x = static_cast<int>(std::lround(r.x));
    const int y = static_cast<int>(std::lround(r.y));
    return {x, y, static_cast<int>(std::lround(r.x + r.w)) - x,
            static_cast<int>(std::lround(r.y + r.h)) - y};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The extension is lowered first, so "A.SVG" counts too. The cast to unsigned char matters because
// tolower is undefined for negative values.
bool IsSvg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

// Rasterises an SVG at `scale` pixels per unit of its own size.
SDL_Surface* LoadSvg(const std::filesystem::path& file, float scale) {
    // The stream stays ours: each way out below closes it, and the returned surface belongs to the
    // caller.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    // The size from the file's own header, so the art is rasterised once, at the size asked.
    const auto native = ImageSize::Read(file);
    if (!native) {
        SDL_Surface* surface = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        return surface;
    }
    // Art of 100 x 50 at a scale of 1.5 is rasterised at 150 x 75. A side of 8192 still passes; a
    // side that rounds to 0 does not.
    const int w = static_cast<int>(std::lround(native->x * scale));
    const int h = static_cast<int>(std::lround(native->y * scale));
    if (w < 1 || h < 1 || w > kMaxRasterSide || h > kMaxRasterSide) {
        SDL_RWclose(rw);
        // SDL did not fail here, so the reason is set by hand for the caller, which logs
        // SDL_GetError.
        SDL_SetError("raster size %d x %d out of range", w, h);
        return nullptr;
    }
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return sized;
}

// The surface's pixels as RGBA bytes (for the raster cache).
std::optional<RgbaImage> ToRgba(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    RgbaImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so pitch can exceed width * 4. Copying row by row drops the
        // padding and leaves the image tightly packed.
        const auto* row =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&image.pixels[static_cast<size_t>(y) * rgba->w * 4], row,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// Where a channel's byte goes in a 32-bit pixel of `format`; nothing for masks that are not
// whole bytes.
std::optional<int> ShiftOf(Uint32 mask) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (mask == (Uint32{0xFF} << shift)) return shift;
    }
    return std::nullopt;
}

// One row into the usual window layout (X11's 24-bit visual: red in bits 16-23, blue in
// 0-7): masks and fixed shifts on whole pixels, which the compiler turns into vector code.
void SwapRedAndBlue(const uint8_t* in, Uint32* out, int count, Uint32 alpha) {
    for (int x = 0; x < count; ++x) {
        Uint32 rgba;  // red in the low byte, as the bytes lie in memory on this byte order
        std::memcpy(&rgba, in + x * 4, 4);
        out[x] = (rgba & 0x0000FF00u) | ((rgba & 0xFFu) << 16) | ((rgba >> 16) & 0xFFu) | alpha;
    }
}

// The frame's RGBA bytes into a window surface of 32-bit pixels, a row at a time. SDL's own
// blit takes the general path for this swap of channels and costs a few times as much.
bool CopyRgbaInto(const SDL_Surface& frame, SDL_Surface& screen) {
    const SDL_PixelFormat& format = *screen.format;
    if (format.BytesPerPixel != 4) return false;
    const auto r = ShiftOf(format.Rmask);
    const auto g = ShiftOf(format.Gmask);
    const auto b = ShiftOf(format.Bmask);
    if (!r || !g || !b) return false;
    const Uint32 alpha = format.Amask;
    const bool usual = SDL_BYTEORDER == SDL_LIL_ENDIAN && *r == 16 && *g == 8 && *b == 0;
    if (SDL_MUSTLOCK(&screen) && SDL_LockSurface(&screen) != 0) return false;
    for (int y = 0; y < frame.h; ++y) {
        const auto* in = static_cast<const uint8_t*>(frame.pixels) + y * frame.pitch;
        auto* out =
            reinterpret_cast<Uint32*>(static_cast<uint8_t*>(screen.pixels) + y * screen.pitch);
        if (usual) {
            SwapRedAndBlue(in, out, frame.w, alpha);
            continue;
        }
        for (int x = 0; x < frame.w; ++x, in += 4) {
            out[x] = (Uint32{in[0]} << *r) | (Uint32{in[1]} << *g) | (Uint32{in[2]} << *b) | alpha;
        }
    }
    if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
    return true;
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* ownedTarget)
    : _renderer(renderer),
      _ownedTarget(ownedTarget),
      _alive(this, [](const SdlRenderDevice*) {}),
      _rendererAlive(Token(renderer)),
      _direct(ownedTarget != nullptr) {}

SdlRenderDevice::~SdlRenderDevice() {
    ClearTextureCache();
    _alive.reset();
    _rendererAlive.reset();
    SDL_DestroyRenderer(_renderer);
    if (_ownedTarget) SDL_FreeSurface(_ownedTarget);
}

std::shared_ptr<const SDL_Renderer> SdlRenderDevice::Token(const SDL_Renderer* renderer) {
    return {renderer, [](const SDL_Renderer*) {}};
}

bool SdlRenderDevice::ResizeFrame(int width, int height) {
    if (!_ownedTarget || width <= 0 || height <= 0) return false;
    if (width == _ownedTarget->w && height == _ownedTarget->h) return true;
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!renderer) {
        Log::Error("render: cannot make a {} x {} frame, keeping {} x {}: {}", width, height,
                   _ownedTarget->w, _ownedTarget->h, SDL_GetError());
        if (frame) SDL_FreeSurface(frame);
        return false;
    }
    // The old renderer frees its native textures; textures see the token go and make them
    // again from their pixels on their next draw through SDL.
    _rendererAlive = Token(renderer);
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_ownedTarget);
    _renderer = renderer;
    _ownedTarget = frame;
    _clip.reset();
    Log::Info("render: the frame is now {} x {}", width, height);
    return true;
}

// A failed query gives 0 x 0, which ReadPixels treats as no frame.
SDL_Point SdlRenderDevice::OutputSize() const {
    SDL_Point size{0, 0};
    if (SDL_GetRendererOutputSize(_renderer, &size.x, &size.y) != 0) return {0, 0};
    return size;
}

int SdlRenderDevice::OutputWidth() const {
    return OutputSize().x;
}
int SdlRenderDevice::OutputHeight() const {
    return OutputSize().y;
}

std::shared_ptr<Texture> SdlRenderDevice::LoadTextureFile(const std::filesystem::path& file,
                                                          float rasterScale) {
    const bool svg = IsSvg(file);
    if (svg) {
        // A cached raster that cannot be made into a texture is not fatal: control falls through
        // and the SVG is rasterised again.
        if (auto cached = RasterCache::Load(file, rasterScale)) {
            if (auto texture = FromPixels(std::move(*cached), rasterScale, file)) return texture;
        }
    }
    SDL_Surface* surface = svg ? LoadSvg(file, rasterScale) : IMG_Load(file.c_str());
    if (!surface) {
        Log::Error("texture: cannot load {}: {}", file.string(), SDL_GetError());
        return nullptr;
    }
    const float scale = svg ? rasterScale : 1.0f;
    std::shared_ptr<Texture> texture;
    // A bitmap on a device without its own surface can be uploaded as it is. The remaining cases
    // need RGBA bytes, either for the raster cache or for pixels kept in memory.
    if (!svg && !_ownedTarget) {
        texture = FromSurface(surface, scale, file);
    } else if (auto pixels = ToRgba(surface)) {
        // Must come before the next line, which moves the pixels away.
        if (svg) store_raster(file, rasterScale, *pixels);
        texture = FromPixels(std::move(*pixels), scale, file);
    } else {
        Log::Error("texture: cannot convert {}: {}", file.string(), SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return texture;
}

// Stores a fresh raster, and trims the cache after the first one this device stores.
void SdlRenderDevice::store_raster(const std::filesystem::path& file, float scale,
                                   const RgbaImage& pixels) {
    RasterCache::Store(file, scale, pixels);
    // Once per device, after the first new entry: the cache only grows on a miss.
    if (_rasterCacheTrimmed) return;
    _rasterCacheTrimmed = true;
    RasterCache::Trim();
}

std::shared_ptr<Texture> SdlRenderDevice::FromPixels(RgbaImage pixels, float scale,
                                                     const std::filesystem::path& file) {
    // Drawing into its own frame, the device keeps the pixels and makes a native texture
    // only if a draw needs one.
    if (_ownedTarget) return std::make_shared<SdlTexture>(std::move(pixels), scale, _alive);
    // The surface only borrows the bytes, so `pixels` has to outlive it. Freeing the surface below
    // leaves them to the vector.
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), pixels.width, pixels.height, 32,
                                           pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!view) {
        Log::Error("texture: cannot upload {}: {}", file.string(), SDL_GetError());
        return nullptr;
    }
    auto texture = FromSurface(view, scale, file);
    SDL_FreeSurface(view);
    return texture;
}

std::shared_ptr<Texture> SdlRenderDevice::FromSurface(SDL_Surface* surface, float scale,
                                                      const std::filesystem::path& file) {
    SDL_Texture* native = SDL_CreateTextureFromSurface(_renderer, surface);
    if (!native) {
        Log::Error("texture: cannot upload {}: {}", file.string(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(native, surface->w, surface->h, scale, _alive,
                                        _rendererAlive);
}

std::shared_ptr<Texture> SdlRenderDevice::CreateTexture(int width, int height,
                                                        std::span<const uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("texture: {} bytes do not make a {} x {} RGBA image", rgba.size(), width,
                   height);
        return nullptr;
    }
    if (_ownedTarget) {
        return std::make_shared<SdlTexture>(RgbaImage{width, height, {rgba.begin(), rgba.end()}},
                                            1.0f, _alive);
    }
    SDL_Texture* native = Upload(width, height, rgba);
    if (!native) return nullptr;
    return std::make_shared<SdlTexture>(native, width, height, 1.0f, _alive, _rendererAlive);
}

// The caller owns the result. A texture that was created but could not be filled is destroyed
// here, so a half-made one is never returned.
SDL_Texture* SdlRenderDevice::Upload(int width, int height, std::span<const uint8_t> rgba) const {
    SDL_Texture* native = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, width, height);
    if (!native || SDL_UpdateTexture(native, nullptr, rgba.data(), width * 4) != 0) {
        Log::Error("texture: cannot create a {} x {} texture: {}", width, height, SDL_GetError());
        if (native) SDL_DestroyTexture(native);
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    return native;
}

SDL_Texture* SdlRenderDevice::NativeOf(const Texture& texture) const {
    const auto* sdlTexture = dynamic_cast<const SdlTexture*>(&texture);
    if (!sdlTexture || !sdlTexture->BelongsTo(this)) {
        Log::Error("render: a texture of another device was drawn; skipped");
        return nullptr;
    }
    if (sdlTexture->Native()) return sdlTexture->Native();
    const SoftwareRaster::Texels* texels = sdlTexture->Pixels();
    if (!texels) return nullptr;
    // The first draw SDL has to do for this texture on this renderer: upload it now, once.
    const RgbaImage& image = texels->image;
    sdlTexture->SetNative(Upload(image.width, image.height, image.pixels), _rendererAlive);
    return sdlTexture->Native();
}

const SdlTexture* SdlRenderDevice::Direct(const Texture& texture) const {
    if (!_direct) return nullptr;
    const auto* sdlTexture = dynamic_cast<const SdlTexture*>(&texture);
    if (!sdlTexture || !sdlTexture->Pixels() || !sdlTexture->BelongsTo(this)) return nullptr;
    return sdlTexture;
}

// Call it only after Direct has returned a texture, since it reads _ownedTarget unchecked. Make a
// new raster for each draw: the flush keeps draw order, and the clip is copied as it stands now. A
// clip at x = 10 with a width of 20 becomes the half-open range 10 to 30.
SoftwareRaster SdlRenderDevice::Raster() {
    // What SDL still has queued lands first.
    SDL_RenderFlush(_renderer);
    const SoftwareRaster::Frame frame{static_cast<uint8_t*>(_ownedTarget->pixels), _ownedTarget->w,
                                      _ownedTarget->h, _ownedTarget->pitch};
    if (!_clip) return {frame, std::nullopt};
    return {frame,
            SoftwareRaster::Clip{_clip->x, _clip->y, _clip->x + _clip->w, _clip->y + _clip->h}};
}

// Drops the clip in both places, so later direct and SDL draws agree that there is none. Blending
// is off so that the colour, alpha included, replaces what was there.
void SdlRenderDevice::Clear(Color color) {
    _clip.reset();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer);
}

void SdlRenderDevice::Draw(const Texture& texture, const RectF& src, const RectF& dst,
                           const DrawOptions& options) {
    if (dst.Empty() || src.Empty() || options.tint.a == 0) return;
    const SdlTexture* direct = Direct(texture);
    const float turns = options.angleDegrees / 360.0f;
    if (direct && turns == std::floor(turns) && std::fabs(dst.w - src.w) < 0.5f &&
        std::fabs(dst.h - src.h) < 0.5f) {
        const SDL_Rect source = ToSdlRect(src);
        SoftwareRaster::Copy copy;
        copy.srcX = source.x;
        copy.srcY = source.y;
        copy.width = source.w;
        copy.height = source.h;
        copy.dstX = static_cast<int>(dst.x);
        copy.dstY = static_cast<int>(dst.y);
        copy.flipX = options.flipX;
        copy.flipY = options.flipY;
        copy.tint = options.tint;
        copy.blend = options.blend;
        if (source.x >= 0 && source.y >= 0 && source.x + source.w <= texture.Width() &&
            source.y + source.h <= texture.Height()) {
            Raster().Blit(*direct->Pixels(), copy);
            return;
        }
    }
    if (direct && turns == std::floor(turns) && !options.flipX && !options.flipY &&
        DrawStretched(*direct, ToSdlRect(src), dst, options))
        return;
    SDL_Texture* native = NativeOf(texture);
    if (!native) return;
    SDL_SetTextureColorMod(native, options.tint.r, options.tint.g, options.tint.b);
    SDL_SetTextureAlphaMod(native, options.tint.a);
    SDL_SetTextureBlendMode(native, ToSdl(options.blend));
    const SDL_Rect source = ToSdlRect(src);
    const SDL_FRect target{dst.x, dst.y, dst.w, dst.h};
    const SDL_FPoint centre{dst.w * options.pivot.x, dst.h * options.pivot.y};
    const int flip =
        (options.flipX ? SDL_FLIP_HORIZONTAL : 0) | (options.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(_renderer, native, &source, &target, options.angleDegrees, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderDevice::DrawStretched(const SdlTexture& texture, const SDL_Rect& source,
                                    const RectF& dst, const DrawOptions& options) {
    // The rectangle SDL's software renderer makes of a copy's target: each number truncated.
    SDL_Rect target{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                    static_cast<int>(dst.h)};
    if (target.w <= 0 || target.h <= 0 || (target.w == source.w && target.h == source.h))
        return false;
    // A copy cut by the clip is stretched from a part of the source SDL works out itself.
    const SDL_Rect bounds{0, 0, texture.Width(), texture.Height()};
    if (!Contains(bounds, source) || !Contains(ClipBounds(), target)) return false;
    const StretchedCopies::Stretch* stretch = texture.Stretched(source, target.w, target.h);
    if (!stretch) return false;
    // What SDL still has queued lands first.
    SDL_RenderFlush(_renderer);
    SDL_Surface* stretched = stretch->surface.get();
    SDL_SetSurfaceColorMod(stretched, options.tint.r, options.tint.g, options.tint.b);
    SDL_SetSurfaceAlphaMod(stretched, options.tint.a);
    SDL_SetSurfaceBlendMode(stretched, ToSdl(options.blend));
    // The target lies inside the clip; the surface's own clip is the renderer's to keep.
    SDL_Rect surfaceClip;
    SDL_GetClipRect(_ownedTarget, &surfaceClip);
    SDL_SetClipRect(_ownedTarget, nullptr);
    const bool plain = options.tint == Color::White() && options.blend == BlendMode::Alpha;
    // Once runs are drawn, SDL's whole copy would blend them a second time.
    const bool drawn = plain || SDL_BlitSurface(stretched, nullptr, _ownedTarget, &target) == 0;
    if (plain) BlendRuns(*stretch, target);
    SDL_SetClipRect(_ownedTarget, &surfaceClip);
    return drawn;
}

void SdlRenderDevice::BlendRuns(const StretchedCopies::Stretch& stretch, const SDL_Rect& target) {
    // SDL's alpha blend of an opaque texel is the texel and of a clear one the frame as it
    // was, so only the texels in between need SDL; most of a picture is one or the other.
    const RgbaImage& image = stretch.texels.image;
    for (int y = 0; y < image.height; ++y) {
        const size_t first = static_cast<size_t>(y) * image.width;
        const uint8_t* runs = &stretch.texels.runs[first];
        const uint8_t* s = &image.pixels[first * 4];
        uint8_t* d = static_cast<uint8_t*>(_ownedTarget->pixels) +
                     static_cast<size_t>(target.y + y) * _ownedTarget->pitch + target.x * 4;
        for (int x = 0; x < image.width;) {
            const int run = std::min<int>(runs[x], image.width - x);
            const uint8_t alpha = s[x * 4 + 3];
            if (alpha == 255) {
                std::memcpy(d + x * 4, s + x * 4, static_cast<size_t>(run) * 4);
            } else if (alpha != 0) {
                SDL_Rect from{x, y, run, 1};
                SDL_Rect to{target.x + x, target.y + y, run, 1};
                if (SDL_BlitSurface(stretch.surface.get(), &from, _ownedTarget, &to) != 0) {
                    Log::Error("render: SDL could not blend part of a scaled copy: {}",
                               SDL_GetError());
                    return;
                }
            }
            x += run;
        }
    }
}

SDL_Rect SdlRenderDevice::ClipBounds() const {
    const SDL_Rect frame{0, 0, _ownedTarget->w, _ownedTarget->h};
    if (!_clip) return frame;
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&frame, &*_clip, &inside)) return {0, 0, 0, 0};
    return inside;
}

void SdlRenderDevice::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices, BlendMode blend) {
    if (vertices.empty() || indices.size() < 3) return;
    // One bad index rejects the whole call, before either path uses the indices to read vertices.
    // With 4 vertices the indices 0 to 3 are valid.
    const bool inRange = std::all_of(indices.begin(), indices.end(), [&](int i) {
        return i >= 0 && static_cast<size_t>(i) < vertices.size();
    });
    if (!inRange || indices.size() % 3 != 0) {
        Log::Error("render: triangle indices do not fit {} vertices", vertices.size());
        return;
    }
    const SdlTexture* direct = texture ? Direct(*texture) : nullptr;
    // The raster tints everything with the first vertex's colour, so mixed colours must go to SDL.
    // Vertices that no index names are compared too.
    const bool oneColour = std::all_of(vertices.begin(), vertices.end(), [&](const Vertex& v) {
        return v.color == vertices.front().color;
    });
    if (direct && oneColour && SoftwareRaster::Fits(vertices)) {
        Raster().Triangles(*direct->Pixels(), vertices, indices, blend);
        return;
    }
    SDL_Texture* native = texture ? NativeOf(*texture) : nullptr;
    if (texture && !native) return;
    // Colour comes from the vertices here, so the native's own tint is set to neutral. Without a
    // texture, SDL takes the blend mode from the renderer instead.
    if (native) {
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        SDL_SetTextureBlendMode(native, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
    }
    // A member rather than a local, so its memory is reused from call to call.
    _vertexScratch.resize(vertices.size());
    std::transform(vertices.begin(), vertices.end(), _vertexScratch.begin(), [](const Vertex& v) {
        return SDL_Vertex{{v.position.x, v.position.y},
                          {v.color.r, v.color.g, v.color.b, v.color.a},
                          {v.uv.x, v.uv.y}};
    });
    SDL_RenderGeometry(_renderer, native, _vertexScratch.data(),
                       static_cast<int>(_vertexScratch.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderDevice::FillRect(const RectF& rect, Color color, BlendMode blend) {
    if (rect.Empty() || color.a == 0) return;
    SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    const SDL_FRect target{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(_renderer, &target);
}

void SdlRenderDevice::SetClip(std::optional<RectF> clip) {
    if (!clip) {
        _clip.reset();
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    SDL_Rect rect = ToSdlRect(*clip);
    // An empty clip hides everything; SDL renderers differ on empty rectangles, so clip to a
    // pixel outside the output instead.
    if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
    _clip = rect;
    SDL_RenderSetClipRect(_renderer, &rect);
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(_renderer);
    if (_window) show_in_window();
    // A mark in the log for measuring start-up: the time from launch to this line.
    if (PresentedFrames() == 0) Log::Debug("render: first frame presented");
    CountPresentedFrame();
}

void SdlRenderDevice::show_in_window() {
    SDL_Surface* screen = SDL_GetWindowSurface(_window);
    if (!screen) {
        if (!_windowFailed)
            Log::Error("render: the window has no pixels to show: {}", SDL_GetError());
        _windowFailed = true;
        return;
    }
    _windowFailed = false;
    SDL_SetSurfaceBlendMode(_ownedTarget, SDL_BLENDMODE_NONE);
    if (screen->w == _ownedTarget->w && screen->h == _ownedTarget->h) {
        if (!CopyRgbaInto(*_ownedTarget, *screen))
            SDL_BlitSurface(_ownedTarget, nullptr, screen, nullptr);
    } else {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        SDL_Rect fit =
            ToSdlRect(LetterboxViewport(screen->w, screen->h, _ownedTarget->w, _ownedTarget->h));
        SDL_BlitScaled(_ownedTarget, nullptr, screen, &fit);
    }
    SDL_UpdateWindowSurface(_window);
}

std::optional<RgbaImage> SdlRenderDevice::ReadPixels() {
    const SDL_Point size = OutputSize();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    RgbaImage image{size.x, size.y, {}};
    image.pixels.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    // Rows are packed at width * 4 bytes, matching the buffer sized above.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             size.x * 4) != 0) {
        Log::Error("render: cannot read the frame back: {}", SDL_GetError());
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
