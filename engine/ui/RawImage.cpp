/*
 * Draws the whole texture as one quad over the node's rectangle, and can size that rectangle to
 * the texture. A tint with alpha 0 returns before the texture is fetched.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

bool RawImage::SetNativeSize() {
    const auto native = _texture.NativeSize();
    if (!native) return false;
    rectTransform().SetSize(*native);
    return true;
}

void RawImage::Draw(UiDrawContext& context) {
    const Color tint = DrawColor(context);
    if (tint.a == 0) return;
    const Texture* texture = _texture.Get(context.device(), context.scale());
    const RectTransform& rect = rectTransform();
    context.DrawQuad(texture, rect.CanvasMatrix(), rect.localMin(), rect.size(),
                     {0.0f, 0.0f, 1.0f, 1.0f}, tint);
}

}  // namespace engine
