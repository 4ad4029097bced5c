/*
 * Builds the shipped looks of the course actors from the real content folder and checks each for
 * pictures that exist and for its contact shape. Paths come partly from the tables, by id range,
 * and partly from a fixed list. Each path is then instantiated, inspected and destroyed in turn.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"

namespace course_looks_test {
namespace {

// Falls back to the working directory when the variable is not set, as a std::string cannot be
// built from null.
std::string SourceDir() { return std::getenv("ZULI_SOURCE_DIR") ? std::getenv("ZULI_SOURCE_DIR") : "."; }

// The `res` column of a shipped table, for the rows whose id is in [lo, hi].
std::vector<std::string> ResOf(const char* table, int lo, int hi) {
    // A table that cannot be opened yields no lines and so an empty list, which the count in the
    // test then catches.
    std::ifstream in(SourceDir() + "/content/Tables/" + table);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream cells(line);
        std::string id, res;
        // Lines without a second cell are skipped, blank ones included.
        if (!std::getline(cells, id, ',') || !std::getline(cells, res, ',')) continue;
        // atoi gives 0 for text, so a heading line falls outside ranges that start at 1 or more.
        const int n = std::atoi(id.c_str());
        if (n >= lo && n <= hi) out.push_back(res);
    }
    return out;
}

// Every look the course actors load exists, builds, draws a picture that exists and, except
// the warning rail, carries a trigger contact shape.
TEST(CourseLooksTest, EveryCourseLookBuildsWithItsPictureAndContactShape) {
    engine::FolderAssetSource assets(SourceDir() + "/content");
    engine::AnimatorControllerLoader controllers(&assets);
    engine::ComponentRegistry registry;
    // Filled before the first Instantiate, since templates name their components by the types
    // registered here.
    engine::RegisterEngineComponents(registry, controllers);
    engine::TemplateLoader loader(registry, &assets);
    engine::Engine engine;

    std::vector<std::string> looks;
    for (const auto& res : ResOf("obstacle.txt", 1, 13)) looks.push_back("Prefab/Obstacle/" + res);
    for (const auto& res : ResOf("obstacle.txt", 40, 43)) looks.push_back("Prefab/Coin/" + res);
    for (const auto& res : ResOf("item.txt", 50, 90)) looks.push_back("Prefab/Item/" + res);
    // Without this count a missing table or row would only shorten the list, and the loop would
    // pass with fewer looks.
    ASSERT_EQ(looks.size(), 13u + 4u + 10u) << "the shipped tables name the looks";
    for (const char* fixed : {"Prefab/Obstacle/Obstacle_Goal", "Prefab/Item/TriggerLine", "Prefab/Missile/Missile",
                              "Prefab/Missile/Hurdle", "Prefab/Trigger/Trigger_Missile", "Prefab/Trigger/Trigger_Item",
                              "Prefab/Trigger/Trigger_Friend", "Prefab/Missile/Rail"})
        looks.emplace_back(fixed);

    for (const std::string& path : looks) {
        auto made = loader.Instantiate(engine, path);
        ASSERT_TRUE(made) << path << ": " << made.error();
        engine::GameObject& look = *made.value();
        std::vector<engine::SpriteRenderer*> sprites;
        // Pictures are looked for on the direct children, the contact shape on the root itself.
        for (engine::Transform* child : look.transform().children())
            child->gameObject().GetComponents(sprites);
        ASSERT_FALSE(sprites.empty()) << path;
        for (const engine::SpriteRenderer* s : sprites)
            EXPECT_TRUE(assets.Exists(s->sprite())) << path << " draws " << s->sprite();
        auto* shape = look.GetComponent<engine::CapsuleCollider2D>();
        if (path == "Prefab/Missile/Rail") {
            EXPECT_EQ(shape, nullptr) << "a warning cannot be touched";
        } else {
            // Ends the test on a missing shape, because the next line reads through the pointer.
            ASSERT_NE(shape, nullptr) << path;
            EXPECT_TRUE(shape->isTrigger()) << path;
        }
        engine.Destroy(look);
    }
}

}  // namespace
}  // namespace course_looks_test
