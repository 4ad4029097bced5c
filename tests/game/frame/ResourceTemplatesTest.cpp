/*
 * Follows a template from JSON in memory to a live pooled copy. ResourceTemplates builds an
 * inactive object once per path, and InstanceManager, given that as its resource loader, hands out
 * active copies. The template must never wake itself, must pass its field values on, and must
 * outlive scene loads.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/MemoryAssetSource.h"
#include "engine/template/TemplateLoader.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/resources/ResourceTemplates.h"

namespace zuli {
namespace {

struct Wakes : engine::Component {
    Wakes() = default;
    // Copies power but not awakes, so a copy starts its own count at 0 and a count of 1 means
    // exactly one Awake on it.
    Wakes(const Wakes& other) : engine::Component(other), power(other.power) {}
    void Awake() override { ++awakes; }
    int power = 0;
    int awakes = 0;
};

TEST(ResourceTemplatesTest, TemplatesSleepAndTheirPooledCopiesWake) {
    engine::Engine engine;
    engine::ComponentRegistry registry;
    registry.Register<Wakes>("Wakes").Field<int>("power", [](Wakes& w, int v) { w.power = v; });
    engine::MemoryAssetSource assets;
    assets.Put("Prefab/Effect/Spark.json",
        R"({"components": [{"type": "Wakes", "fields": {"power": 7}}], "children": [{"name": "Glow"}]})");
    engine::TemplateLoader loader(registry, &assets);
    ResourceTemplates templates(engine, loader);

    engine::GameObject* spark = templates.Load("Prefab/Effect/Spark");
    ASSERT_NE(spark, nullptr) << templates.lastError();
    // The path is matched without regard to case, so this returns the same object rather than
    // building a second.
    EXPECT_EQ(templates.Load("prefab/effect/SPARK"), spark) << "built once per path";
    EXPECT_FALSE(spark->activeInHierarchy());
    EXPECT_EQ(spark->GetComponent<Wakes>()->awakes, 0);

    InstanceManager& pool = InstanceManager::Instance();
    pool.SetResourceLoader([&](std::string_view path) { return templates.Load(path); });
    engine::GameObject* copy = pool.GetFromResources("Prefab/Effect/Spark");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Wakes>()->power, 7);
    EXPECT_EQ(copy->GetComponent<Wakes>()->awakes, 1);
    EXPECT_NE(copy->FindChild("Glow"), nullptr);

    engine.LoadScene("Next");
    EXPECT_EQ(templates.Load("Prefab/Effect/Spark"), spark) << "templates survive scene loads";
    // A failed load returns null and leaves the path in lastError().
    EXPECT_EQ(templates.Load("Prefab/Effect/Missing"), nullptr);
    EXPECT_NE(templates.lastError().find("Prefab/Effect/Missing"), std::string::npos) << templates.lastError();
}

}  // namespace
}  // namespace zuli
