/*
 * Prepares and cleans up the engine state around a rendering test, and offers helpers that build a
 * scene, draw it and count pixels. The resource root, the libraries, the fallback screen size and
 * the World outlive a single test, so TearDown() has to put them in order for the next one. A
 * pixel test calls UseOffscreen() and UseTestArt(), then makes a camera and sprites, then calls
 * DrawFrame(), which needs the backend and world that UseOffscreen() creates. Tests of pure camera
 * arithmetic can do without both.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/WorldRenderer.h"
#include "prefs/TempDirectory.h"

namespace rendertest {

constexpr engine::Color kBlack{0, 0, 0, 255};

// A clean world, fresh texture and material lookups, the reference screen size; optionally an
// offscreen 540 x 960 device and a resource root of plain test art.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before a test can point the root at its own art.
        _originalRoot = engine::Paths::ResourceRoot();
        engine::TextureLibrary::Instance().Clear();
        engine::MaterialLibrary::Instance().Clear();
        engine::Screen::SetFallbackOutputSize(1080, 1920);
    }
    void TearDown() override {
        // Graphics was given pointers into the backend, so it is detached before the backend goes.
        // The renderer is also released before the device it drew with.
        engine::Graphics::Detach();
        engine::World::Instance().DestroyAll();
        world.reset();
        backend.reset();
        // The test art disappears with the temporary directory, so the root must not go on
        // pointing there.
        engine::Paths::SetResourceRoot(_originalRoot);
        engine::TextureLibrary::Instance().Clear();
        engine::MaterialLibrary::Instance().Clear();
        engine::Screen::SetFallbackOutputSize(1080, 1920);
    }

    void UseOffscreen() {
        backend = engine::CreateBackend({.headless = true, .width = 540, .height = 960});
        ASSERT_NE(backend, nullptr);
        engine::Graphics::Attach(&backend->Device(), &backend->Text());
        world = std::make_unique<engine::WorldRenderer>();
    }

    // Test art: solid 100 x 100 squares "Texture/red", "Texture/blue", "Texture/white" and
    // "Texture/split" (left half red, right half blue).
    void UseTestArt() {
        // A sprite name is a path below the resource root without its extension: "Texture/red" is
        // found as Texture/red.svg.
        const auto texture = dir.Path() / "Texture";
        std::filesystem::create_directories(texture);
        for (const auto& [name, fill] :
             {std::pair{"red", "#ff0000"}, {"blue", "#0000ff"}, {"white", "#ffffff"}}) {
            Write(texture / (std::string(name) + ".svg"),
                  std::string(
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)") +
                      R"(<rect width="100" height="100" fill=")" + fill + R"("/></svg>)");
        }
        Write(texture / "split.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
              R"(<rect width="50" height="100" fill="#ff0000"/>)"
              R"(<rect x="50" width="50" height="100" fill="#0000ff"/></svg>)");
        engine::Paths::SetResourceRoot(dir.Path());
    }

    // The temporary stream closes at the end of the statement, so the file is complete when the
    // call returns.
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file) << text;
    }

    // The main camera of a 720 px wide scene: size 6.4, at z -10.
    static engine::Camera* MakeMainCamera(engine::Vector3 at = {0.0f, 0.0f, -10.0f}) {
        auto* node = engine::GameObject::Create("MainCamera");
        node->transform().SetPosition(at);
        auto* camera = node->AddComponent<engine::Camera>();
        // The size is half the visible height: 2 * 6.4 = 12.8 units, or 1280 px at 100 px per
        // unit, which goes with a width of 720 px.
        camera->SetOrthographicSize(6.4f);
        return camera;
    }

    // The sprite name also becomes the node's name. The caller does not own the result; the node
    // goes when the World is emptied in TearDown().
    static engine::SpriteRenderer* MakeSprite(const std::string& sprite, engine::Vector3 at,
                                              int order = 0) {
        auto* node = engine::GameObject::Create(sprite);
        node->transform().SetPosition(at);
        auto* renderer = node->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    // Clears, draws the world, presents and reads the frame back.
    engine::RgbaImage DrawFrame() {
        engine::RenderDevice& device = backend->Device();
        // Tests draw several frames on the same device, and what an earlier one left behind would
        // be counted again.
        device.Clear(kBlack);
        world->Render(device);
        device.Present();
        auto frame = device.ReadPixels();
        // A failed read gives an empty image.
        return frame ? *frame : engine::RgbaImage{};
    }

    // Pixels of the frame close to `colour` inside the rectangle.
    static int CountNear(const engine::RgbaImage& frame, engine::Color colour, int x0, int y0,
                         int x1, int y1, int tolerance = 40) {
        // The rectangle includes x0 and y0 but not x1 and y1, and must lie within the frame, as
        // nothing is clamped here. Red, green and blue must each be within the tolerance, while
        // alpha is ignored: at 40, pure red accepts (215, 40, 40) but not (214, 0, 0).
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const engine::Color c = frame.At(x, y);
                if (std::abs(c.r - colour.r) <= tolerance &&
                    std::abs(c.g - colour.g) <= tolerance && std::abs(c.b - colour.b) <= tolerance)
                    ++count;
            }
        }
        return count;
    }

    // Declared before the backend and the world, so it is destroyed after them and the art
    // outlives both.
    engine::testing::TempDirectory dir;
    std::unique_ptr<engine::Backend> backend;
    std::unique_ptr<engine::WorldRenderer> world;

private:
    std::filesystem::path _originalRoot;
};

}  // namespace rendertest
