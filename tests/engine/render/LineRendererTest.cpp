/*
 * Draws lines through the engine and checks the pixels: the colour blend along the length, the
 * thickness, and the choice between world and object space. A second test covers index checks and
 * the smallest line that produces a draw call.
 */
#include "engine/render/LineRenderer.h"
#include "RenderFixture.h"

namespace render_test {
namespace {

TEST_F(RenderTest, LineRunsFromStartColourToEndColour) {
    GameObject& g = engine.CreateGameObject("line");
    auto& line = g.AddComponent<LineRenderer>();
    line.width = 1;
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    const Vector3 points[] = {{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}};
    line.SetPositions(points);

    SurfacePtr frame = Frame();
    // From pixel 14 to 114 at row 36, ten pixels thick.
    const Rgba start = PixelAt(*frame, 15, 36), middle = PixelAt(*frame, 64, 36), end = PixelAt(*frame, 113, 36);
    EXPECT_GT(start.r, 240) << start;
    EXPECT_LT(start.b, 15) << start;
    EXPECT_GT(end.b, 240) << end;
    EXPECT_LT(end.r, 15) << end;
    // The middle point lies halfway along the line, so red and blue are mixed equally, about 128
    // each.
    EXPECT_NEAR(middle.r, 128, 6) << middle;
    EXPECT_NEAR(middle.b, 128, 6) << middle;
    EXPECT_EQ(PixelAt(*frame, 64, 30), kBlack) << "half a unit wide each side";
    EXPECT_EQ(PixelAt(*frame, 10, 36), kBlack) << "no cap past the ends";

    // Object space: the strip moves with its object.
    line.useWorldSpace = false;
    // The points stay the same; only the object moves. Two units up at ten pixels per unit shifts
    // the line from row 36 to row 16.
    g.transform().SetPosition({0, 2, 0});
    SurfacePtr moved = Frame();
    EXPECT_TRUE(Near(PixelAt(*moved, 64, 16), {128, 0, 128, 255}, 8)) << PixelAt(*moved, 64, 16);
    EXPECT_EQ(PixelAt(*moved, 64, 36), kBlack);
}

TEST_F(RenderTest, LinePositionsAreCheckedAndShortLinesDrawNothing) {
    GameObject& g = engine.CreateGameObject("line");
    auto& line = g.AddComponent<LineRenderer>();
    line.SetPositionCount(1);
    line.SetPosition(0, {1, 1, 0});
    line.SetPosition(5, {9, 9, 0});  // out of range: ignored
    EXPECT_EQ(line.positionCount(), 1);
    EXPECT_EQ(line.GetPosition(0), (Vector3{1, 1, 0}));
    // Reading out of range gives a zero vector instead of failing.
    EXPECT_EQ(line.GetPosition(-1), (Vector3{}));
    render->DrawFrame();
    EXPECT_EQ(render->renderer().stats().drawCalls, 0);
    // Two points are enough for a draw call, even though the second was never given a position.
    line.SetPositionCount(2);
    render->DrawFrame();
    EXPECT_EQ(render->renderer().stats().drawCalls, 1);
}

}  // namespace
}  // namespace render_test
