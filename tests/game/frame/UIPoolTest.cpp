/*
 * Takes objects from the pool, returns them and takes them again, checking that an idle object is
 * reused, reset and handed to one user at a time. The fixture supplies a loader that knows one
 * template path and answers null for others, so no asset files are read. Objects taken hang under
 * the given parent; returned ones go inactive under the pool itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/frame/widgets/UIPool.h"

namespace zuli {
namespace {

using engine::GameObject;

class UIPoolTest : public ::testing::Test {
protected:
    UIPoolTest() {
        // An inactive holder keeps the template out of the active scene without clearing the
        // template's own active flag.
        GameObject& holder = engine.CreateGameObject("Templates");
        holder.SetActive(false);
        note = &engine.CreateGameObject("Note", &holder);
        pool = &UIPool::Instance();
        pool->SetResourceLoader([this](std::string_view path) { return path == "Prefab/UI/Note" ? note : nullptr; });
        parent = &engine.CreateGameObject("Panel");
    }

    engine::Engine engine;
    GameObject* note = nullptr;
    GameObject* parent = nullptr;
    UIPool* pool = nullptr;
};

TEST_F(UIPoolTest, ReturnedObjectsAreReusedOnceEach) {
    EXPECT_EQ(pool->transform().localPosition().x, 1500.0f) << "parked off screen";
    GameObject* a = pool->GetPooledObject("Prefab/UI/Note", parent);
    ASSERT_NE(a, nullptr);
    a->transform().SetLocalPosition({5, 5, 0});
    EXPECT_EQ(a->transform().parent(), &parent->transform());
    EXPECT_TRUE(a->activeInHierarchy());

    pool->Return("Prefab/UI/Note", a, false);
    pool->Return("Prefab/UI/Note", a, false);  // already idle: not queued twice
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &pool->transform());

    // Had the second return queued it again, this take and the one after it would both yield the
    // same object.
    EXPECT_EQ(pool->GetPooledObject("Prefab/UI/Note", parent), a);
    EXPECT_EQ(a->transform().localPosition().x, 0.0f) << "pose reset";
    GameObject* b = pool->GetPooledObject("Prefab/UI/Note", parent);
    EXPECT_NE(b, a);
}

TEST_F(UIPoolTest, MissingTemplatesNullAndDestroyingReturns) {
    EXPECT_EQ(pool->GetPooledObject("Prefab/UI/Missing", parent), nullptr);
    pool->Return("Prefab/UI/Note", nullptr, false);
    GameObject* a = pool->GetPooledObject("Prefab/UI/Note", parent);
    // Counted after the copy exists, so destroying it must leave exactly one object fewer.
    const size_t before = engine.objectCount();
    pool->Return("Prefab/UI/Note", a, true);
    EXPECT_EQ(engine.objectCount(), before - 1);
    EXPECT_NE(pool->GetPooledObject("Prefab/UI/Note", parent), nullptr);
}

TEST_F(UIPoolTest, PooledObjectsSurviveSceneLoads) {
    GameObject* a = pool->GetPooledObject("Prefab/UI/Note", nullptr);
    pool->Return("Prefab/UI/Note", a, false);
    engine.LoadScene("Next");
    EXPECT_EQ(pool->GetPooledObject("Prefab/UI/Note", nullptr), a);
}

}  // namespace
}  // namespace zuli
