#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/backend/RectF.h"

namespace engine {

class Graphic;

// The graphics of every active root canvas in draw order: canvases by ascending sorting
// order (ties in creation order), each tree parents before children, siblings in order.
// List layouts are applied on the way down, so what is drawn and hit is laid out.
class UiDrawList {
public:
    struct Item {
        Graphic* graphic = nullptr;
        float alpha = 1.0f;          // product of the CanvasGroup alphas above
        bool blocksRaycasts = true;  // no CanvasGroup above lets raycasts through
        std::optional<RectF> clip;   // output pixels, from the RectMask2D nodes above
    };

    static std::vector<Item> Build(const RectF& viewport);

    // The same items from the top-most down, without building the list, until `visit` returns
    // true (then true). Lists below a stop are not laid out; subtrees that let raycasts through
    // are passed over, so this serves hit tests only.
    static bool VisitBlockingTopDown(const RectF& viewport,
                                     const std::function<bool(const Item&)>& visit);
};

}  // namespace engine
