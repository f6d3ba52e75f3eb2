#include "engine/render/CanvasScaler.h"

namespace engine {

namespace {

bool TallerThanReference(const RectF& viewport) {
    return viewport.w * CanvasScaler::kReferenceHeight <=
           viewport.h * CanvasScaler::kReferenceWidth;
}

}  // namespace

float CanvasScaler::ScaleFor(const RectF& viewport) {
    if (viewport.Empty()) return 0.0f;
    return TallerThanReference(viewport) ? viewport.w / kReferenceWidth
                                         : viewport.h / kReferenceHeight;
}

Vector2 CanvasScaler::SizeFor(const RectF& viewport) {
    const float scale = ScaleFor(viewport);
    if (scale <= 0.0f) return {kReferenceWidth, kReferenceHeight};
    if (TallerThanReference(viewport)) return {kReferenceWidth, viewport.h / scale};
    return {viewport.w / scale, kReferenceHeight};
}

}  // namespace engine
