#pragma once

namespace engine {

// A picture the render device can draw. Made only by a RenderDevice (loaded or created from
// pixels) and shared through std::shared_ptr; the GPU copy goes away with the last owner.
// A texture may outlive its device: it then simply owns nothing any more.
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Size in pixels, as rasterised.
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Pixels per unit of the source art: the raster scale an SVG was drawn at, 1 for PNG and
    // pixel-made textures. Width() / Scale() is the art's own width.
    float Scale() const { return _scale; }

protected:
    Texture(int width, int height, float scale) : _width(width), _height(height), _scale(scale) {}

private:
    int _width;
    int _height;
    float _scale;
};

}  // namespace engine
