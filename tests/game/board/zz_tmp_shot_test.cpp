/*
 * Renders a filled board once through a hand-made orthographic camera and saves the frame to
 * /tmp/board_shot.png; it asserts nothing, so the picture is its only result.
 */
#include "BoardFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
namespace Tezmo::BoardTesting {
TEST_F(BoardTest, ZZTmpShot) {
    auto* cam = engine::GameObject::Create("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(6.4f);
    CheckerBoard* board = FilledBoard();
    engine::WorldRenderer world;
    auto& device = *engine::Graphics::Device();
    device.Clear({0, 0, 0, 255});
    world.Render(device);
    device.SaveScreenshot("/tmp/board_shot.png");
    device.Present();
}
}
