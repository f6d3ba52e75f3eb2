#pragma once

namespace engine {

// Registers the render and physics components with the ComponentRegistry so templates can
// carry them: "SpriteRenderer", "QuadMesh", "Camera", "ParticleSystem", "BoxCollider".
// Their template fields are listed in each class's header. Call once at start-up.
void RegisterRenderComponents();

}  // namespace engine
