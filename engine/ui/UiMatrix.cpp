#include "engine/ui/UiMatrix.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kTiny = 1e-6f;
}  // namespace

UiMatrix UiMatrix::Placement(Vector2 position, float degrees, Vector2 scale) {
    // Most nodes are not turned, and need no library call for cos 0 and sin 0.
    const bool turned = degrees != 0.0f;
    const float radians = degrees * kDegToRad;
    const float cs = turned ? std::cos(radians) : 1.0f;
    const float sn = turned ? std::sin(radians) : 0.0f;
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

// The right operand acts first, so a parent's matrix goes on the left of its child's.
UiMatrix UiMatrix::operator*(const UiMatrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

UiMatrix UiMatrix::Inverse() const {
    const float det = a * d - b * c;
    // The determinant is the area scale: 1e-7 on both axes gives 1e-14 and counts as singular.
    if (std::fabs(det) < 1e-12f) return Identity();
    const float inv = 1.0f / det;
    UiMatrix m{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    // Uses the inverted linear part set above. Scale 2 at (10, 0) gives tx = -(0.5 * 10) = -5.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

bool UiMatrix::IsAxisAligned() const {
    return std::fabs(b) < kTiny && std::fabs(c) < kTiny;
}

}  // namespace engine
