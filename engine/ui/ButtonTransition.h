#pragma once

namespace engine {

// How a button looks while pressed: unchanged, tinted, or scaled down.
enum class ButtonTransition { None, ColorTint, Scale };

}  // namespace engine
