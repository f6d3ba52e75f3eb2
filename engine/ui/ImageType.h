#pragma once

namespace engine {

// How an Image covers its rectangle.
enum class ImageType {
    Simple,  // the whole texture stretched over the rectangle
    Filled,  // only the part given by the fill amount and fill method
};

// Which part a filled image shows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

}  // namespace engine
