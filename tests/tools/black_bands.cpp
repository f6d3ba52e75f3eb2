// Looks for black bands along the edges of a screenshot: rows at the top or the bottom, or
// columns at the left or the right, with nothing drawn in them (one flat dark colour, the
// black or near-black a letterbox is filled with), at least kMinBand lines thick. Prints the
// picture's size and one line per band found; exits 0 when there is none, 1 when there is
// one, 2 when the picture cannot be read.
//
//   black_bands FILE.png

#include <cstdio>
#include <string>

#include "engine/backend/ImageIO.h"
#include "engine/backend/RgbaImage.h"

namespace {

// A line is empty when every pixel is within kFlat of its first one and that one is darker
// than kDark on every channel; a band is at least kMinBand such lines (the game's art has
// dark borders, never this many flat lines across the whole screen).
constexpr int kDark = 48;
constexpr int kFlat = 3;
constexpr int kMinBand = 4;

bool Near(const engine::Color& a, const engine::Color& b) {
    const auto close = [](int x, int y) { return x - y <= kFlat && y - x <= kFlat; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

bool Dark(const engine::Color& c) {
    return c.r < kDark && c.g < kDark && c.b < kDark;
}

bool RowIsBlack(const engine::RgbaImage& image, int y) {
    const engine::Color first = image.At(0, y);
    if (!Dark(first)) return false;
    for (int x = 1; x < image.width; ++x) {
        if (!Near(image.At(x, y), first)) return false;
    }
    return true;
}

bool ColumnIsBlack(const engine::RgbaImage& image, int x) {
    const engine::Color first = image.At(x, 0);
    if (!Dark(first)) return false;
    for (int y = 1; y < image.height; ++y) {
        if (!Near(image.At(x, y), first)) return false;
    }
    return true;
}

// How many rows (or columns) from an edge are black, walking inwards with `step`.
template <class IsBlackLine>
int BandWidth(int first, int step, int count, IsBlackLine&& black) {
    int width = 0;
    for (int at = first; width < count && black(at); at += step)
        ++width;
    return width;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: black_bands FILE.png\n");
        return 2;
    }
    const auto image = engine::ImageIO::LoadPngPixels(argv[1]);
    if (!image || image->width <= 0 || image->height <= 0) {
        std::fprintf(stderr, "black_bands: cannot read %s\n", argv[1]);
        return 2;
    }
    const engine::RgbaImage& picture = *image;
    std::printf("size %d %d\n", picture.width, picture.height);
    const auto row = [&](int y) { return RowIsBlack(picture, y); };
    const auto column = [&](int x) { return ColumnIsBlack(picture, x); };
    const struct {
        const char* edge;
        int width;
    } bands[] = {{"top", BandWidth(0, 1, picture.height, row)},
                 {"bottom", BandWidth(picture.height - 1, -1, picture.height, row)},
                 {"left", BandWidth(0, 1, picture.width, column)},
                 {"right", BandWidth(picture.width - 1, -1, picture.width, column)}};
    int found = 0;
    for (const auto& band : bands) {
        if (band.width < kMinBand) continue;
        std::printf("band %s %d\n", band.edge, band.width);
        ++found;
    }
    return found == 0 ? 0 : 1;
}
