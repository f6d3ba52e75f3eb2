#pragma once

namespace Tezmo {

// Registers with engine::ComponentRegistry the presentation components that templates and
// scenes may name: "Camera2D" (_sceneWidth), "ButtonAudio" (_clipName) and "AudioWidget"
// (_clipName, _per). Call once at start-up, before the first template is built.
void RegisterPresentationComponents();

}  // namespace Tezmo
