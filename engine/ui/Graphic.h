#pragma once

#include "engine/backend/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class UiDrawContext;

// Something the canvas draws over its node's rectangle: an image or a text. It has a colour
// (with alpha) and may be a raycast target, which makes the pointer "over the UI" and lets
// the controls above it receive presses. A control's pressed look multiplies a state tint.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // The colour's alpha as 0..1; setting it clamps.
    float alpha() const { return _color.a / 255.0f; }
    void SetAlpha(float alpha);
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Multiplies the colour when drawing (controls' pressed and disabled looks).
    Color stateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }

    // The node's rectangle (added when the node has none).
    RectTransform& rectTransform() const;

    // Draws with the context's device; the context's group alpha is already set.
    virtual void Draw(UiDrawContext& context) = 0;

protected:
    void Awake() override;
    // Colour x state tint x group alpha.
    Color DrawColor(const UiDrawContext& context) const;

private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
