/*
 * Checks the geometry behind images: sliced borders, fitting a sprite into a rectangle, and radial
 * fills. The mesh builders are called directly, with no canvas or engine. Their output is judged
 * by the positions of the vertices or by the area of the triangles, not by the order of the
 * vertices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/ImageMesh.h"
#include "engine/ui/UiMesh.h"

namespace ui_test {
namespace {

using namespace engine;

// Distinct x (or y) positions of the mesh's corners; the mesh maps local space unchanged.
std::set<float> Positions(const UiMesh& mesh, bool x) {
    // A set merges corners that share a grid line, so a sliced mesh shows one value for each
    // distinct line. A column or row of no size adds none.
    std::set<float> out;
    for (const Vertex& v : mesh.vertices()) out.insert(x ? v.position.x : v.position.y);
    return out;
}

TEST(ImageMeshTest, SlicedBordersKeepTheirSizeOrShrinkInProportion) {
    struct Case {
        RectF rect;
        // When two opposite borders need more room than there is, both shrink by the same factor.
        // For 20 + 40 in a width of 30 the factor is 0.5: they meet at x 10, and the middle column
        // has no width.
        float border[4];  // left, bottom, right, top
        std::set<float> xs, ys;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0, 200, 100}, {20, 10, 30, 10}, {0, 20, 170, 200}, {0, 10, 90, 100}, "room for every border"},
        {{0, 0, 30, 100}, {20, 10, 40, 10}, {0, 10, 30}, {0, 10, 90, 100}, "too narrow: 20 and 40 become 10 and 20"},
        {{0, 0, 200, 10}, {0, 10, 0, 10}, {0, 200}, {0, 5, 10}, "too low: the middle row vanishes"},
    };
    for (const Case& c : cases) {
        UiMesh mesh;
        BuildSlicedMesh(mesh, c.rect, {100, 100}, c.border, true, Color::White());
        EXPECT_EQ(Positions(mesh, true), c.xs) << c.what;
        EXPECT_EQ(Positions(mesh, false), c.ys) << c.what;
    }
}

TEST(ImageMeshTest, FitAspectKeepsTheSpriteShapeAtThePivot) {
    struct Case {
        RectF rect;
        Vector2 sprite, pivot;
        RectF want;
    };
    // The sprite grows or shrinks by the smaller ratio, and the pivot divides the spare room. In
    // the first case min(4, 2) = 2 gives 200x200, and half of the spare 200 puts x at 100. In the
    // third, 0.5 gives 100x50, and pivot y 1 moves it up by the whole spare 350.
    const Case cases[] = {
        {{0, 0, 400, 200}, {100, 100}, {0.5f, 0.5f}, {100, 0, 200, 200}},
        {{0, 0, 400, 200}, {100, 100}, {0, 0}, {0, 0, 200, 200}},
        {{0, 0, 100, 400}, {200, 100}, {0.5f, 1}, {0, 350, 100, 50}},
        {{0, 0, 100, 100}, {0, 0}, {0.5f, 0.5f}, {0, 0, 100, 100}},  // no sprite size: unchanged
    };
    for (const Case& c : cases) EXPECT_EQ(FitAspect(c.rect, c.sprite, c.pivot), c.want);
}

TEST(ImageMeshTest, RadialFillCoversItsShareOfTheArea) {
    // Sums half the absolute cross product of each triangle, so winding does not matter.
    // Overlapping triangles would count twice and make the share too large.
    auto area = [](const UiMesh& mesh) {
        const auto& v = mesh.vertices();
        const auto& k = mesh.indices();
        float sum = 0;
        // Written as i + 2 < size so that an empty index list does not wrap below zero.
        for (size_t i = 0; i + 2 < k.size(); i += 3) {
            const Vector2 a = v[static_cast<size_t>(k[i])].position, b = v[static_cast<size_t>(k[i + 1])].position,
                          c = v[static_cast<size_t>(k[i + 2])].position;
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return sum;
    };
    struct Case {
        ImageFillMethod method;
        float amount;
        // In a square, angle and area agree only at multiples of 45 degrees from the centre: 0.125
        // of a full turn is 45 degrees, one eighth of the area.
        float share;
        int origin = 0;
        bool clockwise = true;
    };
    const Case cases[] = {
        {ImageFillMethod::Radial360, 0.25f, 0.25f}, {ImageFillMethod::Radial360, 0.125f, 0.125f},
        // Whole quarters and a fan to a corner, where the share of the angle is the share of the area.
        {ImageFillMethod::Radial360, 0.625f, 0.625f, ImageOrigin::RadialTop},
        {ImageFillMethod::Radial360, 0.875f, 0.875f, ImageOrigin::RadialLeft, false},
        {ImageFillMethod::Radial360, 0.5f, 0.5f, ImageOrigin::RadialRight, false},
        {ImageFillMethod::Radial180, 0.5f, 0.5f},   {ImageFillMethod::Radial90, 0.5f, 0.5f},
        {ImageFillMethod::Radial90, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        UiMesh mesh;
        ImageFill fill{c.method, c.origin, c.amount, c.clockwise};
        BuildFilledMesh(mesh, {0, 0, 100, 100}, fill, Color::White());
        // The square is 100x100, so dividing by 10000 turns the area into a share.
        EXPECT_NEAR(area(mesh) / 10000, c.share, 1e-3f) << static_cast<int>(c.method) << " at " << c.amount;
    }
}

}  // namespace
}  // namespace ui_test
