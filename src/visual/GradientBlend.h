#pragma once

namespace Tezmo {

// How a TextGradient's colour meets the vertex colour.
enum class GradientBlend : int { Override = 0, Add = 1, Multiply = 2 };

}  // namespace Tezmo
