#pragma once

namespace engine {

// The size a text takes when set: pixels, and the number of lines after wrapping.
struct TextMetrics {
    int width = 0;
    int height = 0;
    int lineCount = 0;
    // Characters other than spaces on the last line.
    int lastLineLength = 0;

    constexpr bool operator==(const TextMetrics&) const = default;
};

}  // namespace engine
