/*
 * Derives the banner size to request from the screen's width and density: 1000 pixels at 320 dpi
 * give width 500, height 150 and scale 2.
 */
#include "sdk/mediation/ExpressBannerSize.h"

namespace sdk::mediation {

ExpressBannerSize ExpressBannerSize::ForScreen(int screenWidthPx, float densityDpi) {
    const float density = densityDpi > 0.0f ? densityDpi : 160.0f;
    ExpressBannerSize size;
    size.width = static_cast<int>(static_cast<float>(screenWidthPx) / density * 160.0f);
    size.height = static_cast<int>(static_cast<float>(size.width) / 500.0f * 150.0f);
    size.scale = density / 160.0f;
    return size;
}

}  // namespace sdk::mediation
