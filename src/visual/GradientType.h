#pragma once

namespace Tezmo {

// The axis a TextGradient runs along.
enum class GradientType : int { Horizontal = 0, Vertical = 1 };

}  // namespace Tezmo
