#pragma once

namespace sdk::mediation {

// The size a 10:3 express banner asks for on a screen, in density-independent units:
// width = screen pixels / density * 160 and height = width / 500 * 150, each truncated to an
// integer. Single-precision float throughout; a density of 0 or less counts as 160.
struct ExpressBannerSize {
    int width = 0;
    int height = 0;
    float scale = 1.0f;  // density / 160, what the screen's pixels per unit are

    static ExpressBannerSize ForScreen(int screenWidthPx, float densityDpi);
};

}  // namespace sdk::mediation
