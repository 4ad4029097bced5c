/*
 * Checks how a sprite name becomes an asset path under the folder given to the atlas, using files
 * held in memory and one table of names with the path, or nullopt, expected for each.
 */
#include "engine/render/SpriteAtlas.h"
#include "RenderFixture.h"

namespace render_test {
namespace {

TEST(SpriteAtlas, FindsSvgThenPngAndRefusesPathsInNames) {
    engine::MemoryAssetSource assets;
    assets.Put("Atlas/Character/Submarine_01.svg", SolidSvg("#ffffff"));
    // Not a real PNG, yet its path is expected: the lookup does not depend on the picture
    // decoding.
    assets.Put("Atlas/Character/Submarine_02.png", std::string("png bytes"));
    assets.Put("Atlas/Character/Both.svg", SolidSvg("#ffffff"));
    assets.Put("Atlas/Character/Both.png", std::string("png bytes"));
    // One folder above the atlas's, where "../Secret" points; that name must still give nullopt.
    assets.Put("Atlas/Secret.svg", SolidSvg("#ffffff"));
    const SpriteAtlas atlas("Atlas/Character/");
    struct Case {
        const char* name;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"Submarine_01", "Atlas/Character/Submarine_01.svg"},
        {"Submarine_02", "Atlas/Character/Submarine_02.png"},
        {"Both", "Atlas/Character/Both.svg"},
        {"Submarine_03", std::nullopt},
        {"", std::nullopt},
        {"../Secret", std::nullopt},
        {"..", std::nullopt},
        {"Sub/marine", std::nullopt},
        {"Sub\\marine", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(atlas.GetSprite(c.name, assets), c.path) << c.name;
}

}  // namespace
}  // namespace render_test
