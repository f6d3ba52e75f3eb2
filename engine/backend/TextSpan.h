#pragma once

#include <string>

#include "engine/backend/Color.h"

namespace engine {

// A run of UTF-8 text in one colour (colour mark-up becomes a list of these).
struct TextSpan {
    std::string text;
    Color color = Color::White();
};

}  // namespace engine
