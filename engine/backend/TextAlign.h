#pragma once

namespace engine {

// Where each line of a text block sits within the block's width.
enum class TextAlign { Left, Center, Right };

}  // namespace engine
