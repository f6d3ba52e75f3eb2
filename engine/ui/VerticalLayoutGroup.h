#pragma once

#include "engine/core/Component.h"

namespace engine {

// Stacks the active children that have a RectTransform from the top of the node's rectangle
// downwards, `spacing` apart, inside the padding. Children keep their own height; their
// width is kept too unless childControlWidth stretches them to the padded width. With
// fitContentHeight the node's own height becomes the stacked height (a scroll view's
// content). The canvas lays groups out before it draws or raycasts; ForceRebuildLayout on a
// RectTransform does it at once.
//
// Template fields: "spacing" (float), "padding" ([left, right, top, bottom]),
// "childAlignment" ("Left" | "Center" | "Right"), "childControlWidth" (bool),
// "fitContentHeight" (bool).
class VerticalLayoutGroup : public Component {
public:
    enum class Alignment { Left, Center, Right };
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    const Padding& padding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    Alignment childAlignment() const { return _alignment; }
    void SetChildAlignment(Alignment alignment) { _alignment = alignment; }
    bool childControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool control) { _controlWidth = control; }
    bool fitContentHeight() const { return _fitHeight; }
    void SetFitContentHeight(bool fit) { _fitHeight = fit; }

    // Places the children now.
    void Apply();

private:
    float _spacing = 0.0f;
    Padding _padding;
    Alignment _alignment = Alignment::Left;
    bool _controlWidth = false;
    bool _fitHeight = false;
};

}  // namespace engine
