#pragma once

#include <string>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/MotionCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

// Shows animation poses on one node: the texture goes to the node's SpriteRenderer, Image or
// RawImage (whichever it has), the offset, scale and roll are laid on top of the placement the
// node had when it was bound. Offsets are in the parent's units: world units for sprites,
// canvas units for UI nodes. Animations own that node's local placement; code moves its
// parent instead.
class PoseApplier {
public:
    void Bind(GameObject* node);
    GameObject* node() const { return _node.Get(); }

    // `texture` is the resolved resource name ("Texture/role/hero_attack"); empty keeps the
    // one shown. The pose's own texture field is ignored here.
    void Apply(const AnimationPose& pose, const std::string& texture);
    void Apply(const MotionCurve::Key& placement, const std::string& texture);
    // Puts the node back where it was bound.
    void Restore();

    // The texture last shown through this applier on its node (empty before the first one).
    const std::string& texture() const { return _texture; }

private:
    void ShowTexture(const std::string& texture);

    Ref<GameObject> _node;
    Vector3 _basePosition;
    Vector3 _baseScale = Vector3::one();
    float _baseAngle = 0.0f;
    bool _moved = false;
    std::string _texture;
};

}  // namespace engine
