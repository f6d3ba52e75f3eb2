#include "engine/ui/SafeInsets.h"

#include <cmath>

namespace engine {

namespace {

struct Insets {
    float top = 0.0f;
    float bottom = 0.0f;
};

Insets& Current() {
    static Insets insets;
    return insets;
}

float Sane(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

}  // namespace

float SafeInsets::top() {
    return Current().top;
}

float SafeInsets::bottom() {
    return Current().bottom;
}

void SafeInsets::Set(float top, float bottom) {
    Current() = {Sane(top), Sane(bottom)};
}

}  // namespace engine
