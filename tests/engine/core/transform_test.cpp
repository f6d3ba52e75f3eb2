/*
 * Builds chains of nested objects and checks that points survive the trip to world space and back,
 * and that converting two points together equals converting each alone. Both tests walk the same
 * table of chains, which covers a lone node, moved parents, mixed scale and rotation, and a zero
 * scale. SCOPED_TRACE names the chain when a check fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/core/Transform.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Vector3;

struct Level {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

struct Chain {
    const char* name;
    std::vector<Level> levels;  // root first
    bool flatY = false;         // a level has no height, so local y comes back as the plane's
};

class TransformTest : public EngineTest {
protected:
    // The deepest node of a chain of nested objects.
    static GameObject* Build(const Chain& chain) {
        // Null gives the first level no parent; each new node then becomes the parent of the next.
        // An empty chain would return null, which the tests dereference, so a chain needs at least
        // one level.
        GameObject* node = nullptr;
        for (const Level& level : chain.levels) {
            node = GameObject::Create("level", node);
            node->transform().SetLocalPosition(level.position);
            node->transform().SetLocalEulerAngles(level.euler);
            node->transform().SetLocalScale(level.scale);
        }
        return node;
    }
};

const Vector3 kOne{1.0f, 1.0f, 1.0f};

const std::vector<Chain> kChains = {
    {"a lone node", {{{1.0f, 2.0f, 3.0f}, {}, kOne}}},
    {"moved parents", {{{1.0f, 0.0f, 0.0f}, {}, kOne}, {{0.5f, -2.0f, 4.0f}, {}, kOne}}},
    {"scaled and turned",
     {{{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 30.0f}, {2.0f, 2.0f, 1.0f}},
      {{3.0f, 0.0f, 1.0f}, {10.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 3.0f}},
      {{-1.0f, 1.0f, 0.0f}, {0.0f, 45.0f, 90.0f}, kOne}}},
    {"flattened to nothing on one axis",
     {{{0.0f, 0.0f, 2.0f}, {}, {1.0f, 0.0f, 1.0f}}, {{1.0f, 1.0f, 0.0f}, {}, kOne}},
     true},
};

TEST_F(TransformTest, PointsGoToLocalSpaceAndBackAlongAnyChain) {
    const Vector3 local{0.25f, -0.75f, 1.5f};
    for (const Chain& chain : kChains) {
        SCOPED_TRACE(chain.name);
        const engine::Transform& t = Build(chain)->transform();
        const Vector3 world = t.TransformPoint(local);
        const Vector3 back = t.InverseTransformPoint(world);
        EXPECT_NEAR(back.x, local.x, 1e-4f);
        // In the flattened chain world y is 0 whatever the local y was. Going back, the parent
        // gives 0 and the child's offset of 1 is taken off, leaving -1 rather than -0.75.
        EXPECT_NEAR(back.y, chain.flatY ? -chain.levels.back().position.y : local.y, 1e-4f)
            << "a zero scale flattens onto the plane instead of giving a NaN";
        EXPECT_NEAR(back.z, local.z, 1e-4f);
    }
}

TEST_F(TransformTest, TwoPointsAtOnceComeOutExactlyAsOneByOne) {
    const Vector3 first{3.0f, -1.0f, -10.0f};
    const Vector3 second{3.1f, -0.9f, -9.0f};
    for (const Chain& chain : kChains) {
        SCOPED_TRACE(chain.name);
        const engine::Transform& t = Build(chain)->transform();
        // Copies, because InverseTransformPoints writes its results over its arguments.
        Vector3 a = first;
        Vector3 b = second;
        t.InverseTransformPoints(a, b);
        const Vector3 oneA = t.InverseTransformPoint(first);
        const Vector3 oneB = t.InverseTransformPoint(second);
        // Exact equality, not a tolerance: both routes must round alike, and a NaN would fail too
        // because it never equals itself.
        EXPECT_EQ(a.x, oneA.x);
        EXPECT_EQ(a.y, oneA.y);
        EXPECT_EQ(a.z, oneA.z);
        EXPECT_EQ(b.x, oneB.x);
        EXPECT_EQ(b.y, oneB.y);
        EXPECT_EQ(b.z, oneB.z);
    }
}

}  // namespace
}  // namespace enginetest
