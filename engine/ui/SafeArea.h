#pragma once

#include "engine/core/Component.h"

namespace engine {

// Keeps a rectangle anchored to the top or the bottom edge of the screen clear of that edge's
// safe inset (SafeInsets): the rectangle moves inwards by the inset, and follows when the
// inset changes. Backgrounds and masks carry none, so they still reach the screen's edges.
//
// Template fields ("SafeArea"): "edge" ("top" or "bottom", default "top").
class SafeArea : public Component {
public:
    enum class Edge { Top, Bottom };

    Edge edge() const { return _edge; }
    void SetEdge(Edge edge) { _edge = edge; }

protected:
    void Start() override;
    void Update() override;

private:
    void follow();

    Edge _edge = Edge::Top;
    float _applied = 0.0f;  // canvas units the rectangle has been moved inwards
};

}  // namespace engine
