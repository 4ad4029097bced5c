#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/SpriteScrollerChangeSlot.h"
#include "tests/support/OffscreenLook.h"

namespace zuli {
namespace {

std::string ContentDir() {
    const char* source = std::getenv("ZULI_SOURCE_DIR");
    return std::string(source ? source : ".") + "/content";
}

// One scenery layer of the shipped art over a magenta screen: wherever the picture wraps round
// inside the screen, its two pieces must meet without a column of the screen between them.
class SceneryTileSeamTest : public ::testing::Test {
protected:
    SceneryTileSeamTest() : assets(ContentDir()), look(engine, assets, engine::Color{1, 0, 1, 1}) {
        engine.SetAssets(&assets);
        engine::GameObject& base = engine.CreateGameObject("Base");
        root = &base;
        engine::GameObject& layer = engine.CreateGameObject("Layer0_Water", &base);
        layer.AddComponent<SpriteScrollerLayer>().Speed = 1;
        engine::GameObject& picture = engine.CreateGameObject("Reef", &layer);
        sprite = &picture.AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("Art/Scenery/Reef/Reef_0_Water.svg");
        sprite->size = {12.8f, 7.2f};
        slot = &base.AddComponent<SpriteScrollerChangeSlot>();
    }

    // Columns on one row through which the screen's magenta shows, fully or in part: redder
    // than both their neighbours. The screen's outer columns are left out (a layer moved off
    // the grid leaves half a pixel at one edge).
    int UnpaintedColumns(const engine::SurfacePtr& frame, int y) const {
        int count = 0;
        for (int x = 1; x + 1 < frame->w; ++x) {
            const int r = testing::OffscreenLook::At(frame, x, y).r;
            if (r > testing::OffscreenLook::At(frame, x - 1, y).r + 25 &&
                r > testing::OffscreenLook::At(frame, x + 1, y).r + 25)
                ++count;
        }
        return count;
    }

    engine::Engine engine;
    engine::FolderAssetSource assets;
    testing::OffscreenLook look;
    engine::GameObject* root = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    SpriteScrollerChangeSlot* slot = nullptr;
};

TEST_F(SceneryTileSeamTest, AScrollingLayerCoversEveryColumnWhereverItWrapsAndStands) {
    // Odd speeds, so the wrap lands between pixels and texels in many ways; the layer a little
    // off the pixel grid too, as a shaken camera leaves it.
    struct Case {
        float x, speed;
    };
    const Case cases[] = {{0, 0.0137f}, {0.0037f, 0.0731f}, {-0.0051f, 0.2189f}, {0.0049f, 0.0137f}};
    for (const Case& c : cases) {
        root->transform().SetPosition({c.x, 0, 0});
        slot->_scrollSpeed = c.speed;
        for (int frame = 0; frame < 12; ++frame) {
            engine.Step(1.0f / 60);
            engine::SurfacePtr pixels = look.render->Capture();
            ASSERT_NE(pixels, nullptr);
            for (int y : {40, 360, 700})
                ASSERT_EQ(UnpaintedColumns(pixels, y), 0)
                    << "at x " << c.x << ", speed " << c.speed << ", frame " << frame << ", row " << y
                    << ", offset " << sprite->mainTextureOffset.x;
        }
    }
}

TEST_F(SceneryTileSeamTest, AStandingLayerReachesTheScreensLastColumn) {
    slot->_scrollSpeed = 0;  // the lobby's scenery stands still
    engine.Step(1.0f / 60);
    engine::SurfacePtr pixels = look.render->Capture();
    ASSERT_NE(pixels, nullptr);
    for (int y : {40, 360, 700}) {
        const int last = testing::OffscreenLook::At(pixels, pixels->w - 1, y).r;
        const int before = testing::OffscreenLook::At(pixels, pixels->w - 2, y).r;
        EXPECT_LT(last, before + 25) << "row " << y << ": the screen shows through the right edge";
    }
}

}  // namespace
}  // namespace zuli
