#pragma once

namespace engine {

// The size a text takes when set: pixels, and the number of lines after wrapping.
struct TextMetrics {
    int width = 0;
    int height = 0;
    int lineCount = 0;

    constexpr bool operator==(const TextMetrics&) const = default;
};

}  // namespace engine
