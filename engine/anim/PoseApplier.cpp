/*
 * Lays poses over the placement a node had at Bind. Each Apply starts from that recorded base, so
 * offsets do not add up from frame to frame. _moved remembers whether the node is off its base,
 * which lets neutral poses and Restore skip needless writes.
 */
#include "engine/anim/PoseApplier.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace engine {

void PoseApplier::Bind(GameObject* node) {
    // Rebinding the same node must not record the base again, as a pose may be displacing the node
    // at that moment.
    if (_node.Get() == node) return;
    // Must run while _node and the base values still belong to the old node.
    Restore();
    _node = node;
    _moved = false;
    if (!node) return;
    _texture.clear();  // nothing shown on this node yet
    const Transform& t = node->transform();
    _basePosition = t.localPosition();
    _baseScale = t.localScale();
    _baseAngle = t.localEulerAngles().z;
}

void PoseApplier::Apply(const AnimationPose& pose, const std::string& texture) {
    Apply(MotionCurve::Key{0.0f, pose.offset, pose.scale, pose.angle}, texture);
}

void PoseApplier::Apply(const MotionCurve::Key& pose, const std::string& texture) {
    GameObject* node = _node.Get();
    if (!node) return;
    if (!texture.empty()) ShowTexture(texture);
    const bool neutral =
        pose.offset == Vector2{} && pose.scale == Vector2{1.0f, 1.0f} && pose.angle == 0.0f;
    if (neutral && !_moved) return;
    Transform& t = node->transform();
    t.SetLocalPosition(_basePosition + Vector3{pose.offset.x, pose.offset.y, 0.0f});
    t.SetLocalScale(_baseScale.Scaled({pose.scale.x, pose.scale.y, 1.0f}));
    t.SetLocalRoll(_baseAngle + pose.angle);
    _moved = !neutral;
}

void PoseApplier::Restore() {
    GameObject* node = _node.Get();
    if (!node || !_moved) return;
    // The neutral pose writes the base back and clears _moved; the empty texture leaves the
    // picture as it is.
    Apply(MotionCurve::Key{}, {});
}

void PoseApplier::ShowTexture(const std::string& texture) {
    if (texture == _texture) return;
    _texture = texture;
    GameObject* node = _node.Get();
    if (auto* sprite = node->GetComponent<SpriteRenderer>()) {
        sprite->SetSprite(texture);
    } else if (auto* image = node->GetComponent<Image>()) {
        image->SetSprite(texture);
    } else if (auto* raw = node->GetComponent<RawImage>()) {
        raw->SetTextureName(texture);
    }
}

}  // namespace engine
