#pragma once

#include <memory>

namespace engine {

class RenderDevice;
class Texture;

// Draws the canvases. The host owns one and calls Render after the world renderer, before
// Present, every frame: each active root canvas by ascending sorting order, its tree parents
// first and siblings in order, with CanvasGroup opacity, RectMask2D clipping (scroll view
// viewports) and everything kept inside the 9:16 viewport. Texts come from the attached
// TextRasterizer (Graphics::Text; none, no texts). Textures and rendered texts are cached by
// the graphics, so an unchanged frame rasterises nothing.
class CanvasRenderer {
public:
    CanvasRenderer();
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void Render(RenderDevice& device);
    // Graphics drawn by the last Render.
    size_t drawnGraphics() const { return _drawn; }

private:
    const Texture& WhiteFor(RenderDevice& device);

    std::shared_ptr<Texture> _white;
    const RenderDevice* _whiteDevice = nullptr;
    size_t _drawn = 0;
};

}  // namespace engine
