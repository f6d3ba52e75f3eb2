#pragma once

namespace engine {

class RenderDevice;
class TextRasterizer;

// Where the frame is drawn: the host hands the backend's device and text rasteriser in at
// start-up. Null in a bare engine (unit tests without a backend), where components keep
// their state but draw nothing and textures report no size.
class Graphics {
public:
    static RenderDevice* Device() { return _device; }
    static TextRasterizer* Text() { return _text; }
    static void Attach(RenderDevice* device, TextRasterizer* text) {
        _device = device;
        _text = text;
    }
    static void Detach() { Attach(nullptr, nullptr); }

private:
    static inline RenderDevice* _device = nullptr;
    static inline TextRasterizer* _text = nullptr;
};

}  // namespace engine
