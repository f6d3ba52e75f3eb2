#pragma once

namespace engine {

// How a drawn pixel combines with what is already in the frame.
enum class BlendMode {
    Alpha,     // ordinary transparency
    Additive,  // glows and flashes: colour is added, scaled by alpha
};

}  // namespace engine
