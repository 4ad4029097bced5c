/*
 * Tests UprightQuadAt, which looks at the six indices from a given start and, if their two
 * triangles make an upright rectangle of one colour with an unturned texture, gives its position
 * and texture corners. For other shapes it gives nothing, and they remain triangles.
 */
#include "engine/render/UprightQuads.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

// Corners of the rectangle 10..30 x 20..60 with the texture's right half, in the order quad
// meshes give them: bottom-left, top-left, top-right, bottom-right.
std::array<Vertex, 4> Corners(Color c = Color::White()) {
    return {{{{10, 60}, c, {0.5f, 1}}, {{10, 20}, c, {0.5f, 0}}, {{30, 20}, c, {1, 0}}, {{30, 60}, c, {1, 1}}}};
}

TEST(UprightQuadsTest, QuadMeshesBecomeRectangles) {
    const std::array<int, 6> meshOrder{0, 1, 2, 0, 2, 3};
    // Cuts the rectangle along corners 1 and 3 instead of 0 and 2; both cuts must give the same
    // result.
    const std::array<int, 6> otherDiagonal{1, 2, 3, 1, 3, 0};
    for (const auto& indices : {meshOrder, otherDiagonal}) {
        const auto quad = UprightQuadAt(Corners(), indices, 0);
        ASSERT_TRUE(quad);
        EXPECT_EQ(quad->dest, (RectF{10, 20, 20, 40}));
        EXPECT_EQ(quad->uv0, (Vector2{0.5f, 0}));
        EXPECT_EQ(quad->uv1, (Vector2{1, 1}));
    }
    // Found after a triangle that is not one.
    const std::array<int, 9> afterTriangle{0, 1, 3, 0, 1, 2, 0, 2, 3};
    // From 0 the six indices are 0, 1, 3, 0, 1, 2, whose triangles overlap; from 3 they are the
    // usual mesh order.
    EXPECT_FALSE(UprightQuadAt(Corners(), afterTriangle, 0));
    EXPECT_TRUE(UprightQuadAt(Corners(), afterTriangle, 3));
}

TEST(UprightQuadsTest, OtherShapesStayTriangles) {
    struct Case {
        const char* what;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    auto corners = [](auto change) {
        auto v = Corners();
        change(v);
        return std::vector<Vertex>(v.begin(), v.end());
    };
    // Each case starts from the accepted rectangle and spoils one thing, either the vertices or
    // the indices. The fan uses all four corners, but its triangles share the side 0-1 rather than
    // a diagonal; index 4 is one past the last of four vertices.
    const Case cases[] = {
        {"mirrored", corners([](auto& v) { std::swap(v[0].uv, v[3].uv), std::swap(v[1].uv, v[2].uv); }),
         {0, 1, 2, 0, 2, 3}},
        {"texture turned", corners([](auto& v) { v[0].uv = {0.5f, 0}, v[1].uv = {1, 0}, v[2].uv = {1, 1}, v[3].uv = {0.5f, 1}; }),
         {0, 1, 2, 0, 2, 3}},
        {"skewed", corners([](auto& v) { v[2].position.x = 32; }), {0, 1, 2, 0, 2, 3}},
        {"shaded", corners([](auto& v) { v[3].color = Color::Black(); }), {0, 1, 2, 0, 2, 3}},
        {"one triangle", corners([](auto&) {}), {0, 1, 2}},
        {"a fan", corners([](auto&) {}), {0, 1, 2, 0, 3, 1}},
        {"index out of range", corners([](auto&) {}), {0, 1, 2, 0, 2, 4}},
        {"no indices", corners([](auto&) {}), {}},
    };
    for (const Case& c : cases) EXPECT_FALSE(UprightQuadAt(c.vertices, c.indices, 0)) << c.what;
}

}  // namespace
}  // namespace engine
