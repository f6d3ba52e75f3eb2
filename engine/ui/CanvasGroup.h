#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Opacity and input for a whole subtree: the alphas of nested groups multiply, and a group
// that is not interactable (or does not block raycasts) makes every control below it so.
//
// Template fields: "alpha" (0..1), "interactable" (bool), "blocksRaycasts" (bool).
class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // The product of the alphas of the enabled groups on `node` and its ancestors.
    static float AlphaAt(const GameObject& node);
    // False when an enabled group on `node` or an ancestor is not interactable.
    static bool AllowsInteraction(const GameObject& node);
    // False when an enabled group on `node` or an ancestor does not block raycasts.
    static bool AllowsRaycasts(const GameObject& node);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace engine
