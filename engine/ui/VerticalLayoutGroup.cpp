/*
 * Stacks child rectangles in a column: Apply gathers the rows, optionally fits the node's height
 * to them, then places each one while a running offset moves down.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<RectTransform*> LaidOutChildren(const GameObject& node) {
    std::vector<RectTransform*> rows;
    for (const auto& child : node.children()) {
        // Skipped children take up neither height nor spacing.
        if (!child->activeSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) rows.push_back(rect);
    }
    return rows;
}

}  // namespace

void VerticalLayoutGroup::Apply() {
    RectTransform& self = RectTransform::Of(gameObject());
    const auto rows = LaidOutChildren(gameObject());
    if (_fitHeight) {
        // Three rows of 20 with spacing 5 and padding 10 above and below give 90; no rows leave
        // just the padding.
        float total = _padding.top + _padding.bottom;
        for (size_t i = 0; i < rows.size(); ++i)
            total += rows[i]->size().y + (i > 0 ? _spacing : 0.0f);
        self.SetHeight(total);
    }
    const float innerWidth = self.size().x - _padding.left - _padding.right;
    const float share = _alignment == Alignment::Left     ? 0.0f
                        : _alignment == Alignment::Center ? 0.5f
                                                          : 1.0f;
    float y = _padding.top;
    for (RectTransform* row : rows) {
        // Anchored to the parent's top-left corner, so positions read as offsets from it.
        row->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        // Set before the size is read, so the alignment below works with the new width.
        if (_controlWidth) row->SetWidth(innerWidth);
        const Vector2 size = row->size();
        const Vector2 pivot = row->pivot();
        const float x = _padding.left + (innerWidth - size.x) * share;
        // The position is that of the pivot, and y points up. At y = 10, a row 20 high with pivot
        // 0.5 lands at -20.
        row->SetAnchoredPosition({x + pivot.x * size.x, -(y + (1.0f - pivot.y) * size.y)});
        y += size.y + _spacing;
    }
}

}  // namespace engine
