#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/backend/RenderDevice.h"
#include "engine/backend/offscreen/SoftwareRaster.h"
#include "engine/backend/sdl/StretchedCopies.h"

namespace engine {

// The RenderDevice over an SDL_Renderer: the drawing code both backends share. The window
// backend hands it the window's renderer; the offscreen backend (and a window without a
// graphics device) a software renderer and the surface it draws into, which is freed after
// the renderer.
class SdlTexture;

class SdlRenderDevice final : public RenderDevice {
public:
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* ownedTarget = nullptr);
    ~SdlRenderDevice() override;

    int OutputWidth() const override;
    int OutputHeight() const override;
    using RenderDevice::CreateTexture;
    std::shared_ptr<Texture> CreateTexture(int width, int height,
                                           std::span<const uint8_t> rgba) override;
    void Clear(Color color) override;
    using RenderDevice::Draw;
    void Draw(const Texture& texture, const RectF& src, const RectF& dst,
              const DrawOptions& options) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendMode blend) override;
    void FillRect(const RectF& rect, Color color, BlendMode blend) override;
    void SetClip(std::optional<RectF> clip) override;
    void Present() override;
    std::optional<RgbaImage> ReadPixels() override;

    // Offscreen, the device draws same-size copies and one-colour textured triangles into its
    // frame itself (quicker than SDL's software blending); false sends everything through SDL.
    bool DrawsDirectly() const override { return _direct; }
    void SetDrawsDirectly(bool direct) override { _direct = direct && _ownedTarget; }

    // A window without a graphics device: each presented frame is copied into the window's
    // own pixels and shown with one update. At the frame's size the copy is exact (only the
    // alpha byte, 255 on a finished frame, is dropped); a window of another size (until the
    // frame follows it with ResizeFrame) shows the frame scaled (nearest pixel) into the
    // largest rectangle of its shape, black around it.
    void ShowIn(SDL_Window* window) { _window = _ownedTarget ? window : nullptr; }
    // A new frame of this size for a device drawing into its own frame, on a new software
    // renderer; textures stay valid (they keep their pixels). Call it between frames. False,
    // with the old frame kept, when there is no own frame or the new one cannot be made.
    bool ResizeFrame(int width, int height);

protected:
    std::shared_ptr<Texture> LoadTextureFile(const std::filesystem::path& file,
                                             float rasterScale) override;

private:
    void store_raster(const std::filesystem::path& file, float scale, const RgbaImage& pixels);
    std::shared_ptr<Texture> FromPixels(RgbaImage pixels, float scale,
                                        const std::filesystem::path& file);
    std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, float scale,
                                         const std::filesystem::path& file);
    // A native texture of the pixels; null on failure (logged).
    SDL_Texture* Upload(int width, int height, std::span<const uint8_t> rgba) const;
    // The texture's native, made on first use when the texture keeps only its pixels.
    SDL_Texture* NativeOf(const Texture& texture) const;
    SDL_Point OutputSize() const;
    const SdlTexture* Direct(const Texture& texture) const;
    SoftwareRaster Raster();
    // A scaled, unturned copy: SDL blends a stretch the texture keeps instead of stretching
    // anew. False where SDL's own copy must do it (no gain, or a copy cut by the clip).
    bool DrawStretched(const SdlTexture& texture, const SDL_Rect& source, const RectF& dst,
                       const DrawOptions& options);
    // An untinted alpha copy of a stretch: opaque runs stored, clear ones skipped, the rest
    // blended by SDL.
    void BlendRuns(const StretchedCopies::Stretch& stretch, const SDL_Rect& target);
    // The part of the frame drawing may touch.
    SDL_Rect ClipBounds() const;
    void show_in_window();
    // A liveness token for textures of `renderer`; it owns nothing.
    static std::shared_ptr<const SDL_Renderer> Token(const SDL_Renderer* renderer);

    SDL_Renderer* _renderer;
    SDL_Surface* _ownedTarget;
    // Textures watch these to know whether the device lives, and whether the renderer (and
    // so their native texture) does.
    std::shared_ptr<const SdlRenderDevice> _alive;
    std::shared_ptr<const SDL_Renderer> _rendererAlive;
    std::vector<SDL_Vertex> _vertexScratch;
    std::optional<SDL_Rect> _clip;
    bool _direct = false;
    SDL_Window* _window = nullptr;
    bool _windowFailed = false;
    bool _rasterCacheTrimmed = false;
};

}  // namespace engine
