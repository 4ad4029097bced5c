/*
 * Exercises the life of pooled copies: made from a template on request, handed out, parked under
 * the pool's container on return, and reused. The fixture supplies templates through a loader that
 * also counts its calls, so tests can tell a cached template from a new load. Further cases cover
 * returning a whole tree, destroyed copies, scene changes, preloading and reserving, cleanup, and
 * an asynchronous bundle load. Tests read the pool's state from IsHandedOut, the container's
 * children and the engine's object count.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "game/frame/utilities/InstanceManager.h"

namespace zuli {
namespace {

using engine::GameObject;

struct Label : engine::Component {
    Label() = default;
    // Declaring a copy constructor suppresses the implicit default one, which is why the default
    // is spelled out above.
    Label(const Label& other) : engine::Component(other) {}
};

// Templates live under a hidden holder that survives scene loads, as loaded templates do.
class InstanceManagerTest : public ::testing::Test {
protected:
    InstanceManagerTest() {
        holder = &engine.CreateGameObject("Templates");
        engine.DontDestroyOnLoad(*holder);
        holder->SetActive(false);
        MakeTemplate("Prefab/UI/HeadUp");
        MakeTemplate("Prefab/UI/Label").AddComponent<Label>();
        pool = &InstanceManager::Instance();
        pool->SetResourceLoader([this](std::string_view path) -> GameObject* {
            // Misses are counted too, since the count goes up before the lookup.
            ++loads;
            auto it = templates.find(std::string(path));
            return it == templates.end() ? nullptr : it->second;
        });
    }

    GameObject& MakeTemplate(const std::string& path) {
        // The object takes the part after the last slash, so "Prefab/UI/Label" becomes "Label".
        // Without a slash rfind gives npos, npos + 1 wraps to 0, and the whole path is kept.
        GameObject& t = engine.CreateGameObject(path.substr(path.rfind('/') + 1), holder);
        templates[path] = &t;
        return t;
    }

    engine::Engine engine;
    GameObject* holder = nullptr;
    std::map<std::string, GameObject*> templates;
    InstanceManager* pool = nullptr;
    int loads = 0;
};

TEST_F(InstanceManagerTest, CopiesAreDistinctAndTheLaterMadeIsReusedFirst) {
    GameObject* first = pool->GetFromResources("Prefab/UI/HeadUp");
    // The fixture's map is case-sensitive and would not find this spelling, so the pool itself has
    // to match it to the template already loaded.
    GameObject* second = pool->GetFromResources("prefab/ui/HEADUP");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(loads, 1) << "one template per path, whatever its case";
    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_TRUE(first->activeInHierarchy());

    pool->Return(first);
    pool->Return(second);
    EXPECT_FALSE(second->activeInHierarchy());
    EXPECT_EQ(second->transform().parent(), &pool->container().transform());
    // The second copy was both made last and returned last, and it comes out first.
    EXPECT_EQ(pool->GetFromResources("Prefab/UI/HeadUp"), second);
    EXPECT_EQ(pool->GetFromResources("Prefab/UI/HeadUp"), first);
}

TEST_F(InstanceManagerTest, ReturningAScreenGivesBackItsPooledLabels) {
    GameObject* screen = pool->GetFromResources("Prefab/UI/HeadUp");
    GameObject* label = pool->GetFromResources("Prefab/UI/Label");
    GameObject& plain = engine.CreateGameObject("Plain", screen);
    label->transform().SetParent(&screen->transform());
    label->SetActive(false);  // inactive parts are found too

    // Only the screen is returned by hand; the pool has to find the label inside its tree and park
    // it separately.
    pool->Return(screen);
    EXPECT_FALSE(pool->IsHandedOut(*screen));
    EXPECT_FALSE(pool->IsHandedOut(*label));
    EXPECT_EQ(label->transform().parent(), &pool->container().transform());
    EXPECT_EQ(plain.transform().parent(), &screen->transform()) << "not pooled: stays in its tree";
}

TEST_F(InstanceManagerTest, ADestroyedCopyIsNeverHandedOutAgain) {
    GameObject* first = pool->GetFromResources("Prefab/UI/HeadUp");
    GameObject* second = pool->GetFromResources("Prefab/UI/HeadUp");
    pool->Return(first);
    pool->Return(second);
    GameObject* taken = pool->GetFromResources("Prefab/UI/HeadUp");
    ASSERT_EQ(taken, second);
    // The second copy is destroyed while handed out, so the pool may not count on a Return to
    // learn that it is gone.
    engine.Destroy(*second);
    engine.Step(1.0f / 60);
    EXPECT_EQ(pool->GetFromResources("Prefab/UI/HeadUp"), first);
    // The first copy is out and the second destroyed, so nothing idle is left and a new copy has
    // to be made.
    GameObject* fresh = pool->GetFromResources("Prefab/UI/HeadUp");
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
}

TEST_F(InstanceManagerTest, NothingHappensForMissingTemplatesOrCopiesNotHandedOut) {
    EXPECT_EQ(pool->GetFromResources("Prefab/UI/Missing"), nullptr);
    pool->Return(nullptr);
    GameObject& stranger = engine.CreateGameObject("Stranger");
    pool->Return(&stranger);
    EXPECT_EQ(stranger.transform().parent(), nullptr);
    GameObject* copy = pool->GetFromResources("Prefab/UI/Label");
    pool->Return(copy);
    // Were the copy listed as idle twice, the next two requests would hand the same object to two
    // users; the last two checks rule that out.
    pool->Return(copy);  // already idle
    EXPECT_EQ(pool->GetFromResources("Prefab/UI/Label"), copy);
    EXPECT_NE(pool->GetFromResources("Prefab/UI/Label"), copy);
}

TEST_F(InstanceManagerTest, SceneUnloadParksHandedOutCopiesInsteadOfLosingThem) {
    GameObject* copy = pool->GetFromResources("Prefab/UI/HeadUp");
    // The copy sits at the scene root and was not marked to survive loads by the test, so without
    // the pool's care it would go with the old scene.
    engine.LoadScene("Next");
    engine.Step(1.0f / 60);
    EXPECT_FALSE(copy->isDestroyed());
    EXPECT_FALSE(pool->IsHandedOut(*copy));
    EXPECT_EQ(pool->GetFromResources("Prefab/UI/HeadUp"), copy);
}

TEST_F(InstanceManagerTest, PreloadParksOneCopyAndCleanupDestroysOnlyFreeOnes) {
    pool->PreloadFromResources("Prefab/UI/Label");
    ASSERT_EQ(pool->container().transform().childCount(), 1);
    GameObject* parked = &pool->container().transform().GetChild(0).gameObject();
    GameObject* used = pool->GetFromResources("Prefab/UI/Label");
    EXPECT_EQ(used, parked);
    // The preloaded copy is in use, so this request makes a second one and parks it at once: one
    // copy is now in use and one idle.
    pool->Return(pool->GetFromResources("Prefab/UI/Label"));
    ASSERT_EQ(pool->container().transform().childCount(), 1);

    const size_t before = engine.objectCount();
    pool->Cleanup();
    // Exactly one object may disappear, the idle copy; the one in use has to stay alive and handed
    // out.
    EXPECT_EQ(engine.objectCount(), before - 1);
    EXPECT_EQ(pool->container().transform().childCount(), 0);
    EXPECT_FALSE(used->isDestroyed());
    EXPECT_TRUE(pool->IsHandedOut(*used));
}

TEST_F(InstanceManagerTest, AReserveMakesCopiesOnceAndTheyServeWithoutNewOnes) {
    pool->ReserveFromResources("Prefab/UI/Label", 3);
    EXPECT_EQ(pool->CopyCount("Prefab/UI/Label"), 3u);
    EXPECT_EQ(pool->container().transform().childCount(), 3) << "parked, not handed out";
    const size_t objects = engine.objectCount();
    GameObject* taken[3];
    for (GameObject*& t : taken) t = pool->GetFromResources("Prefab/UI/Label");
    EXPECT_EQ(engine.objectCount(), objects) << "the reserved copies serve";
    // All three copies are in use at this point. Counting only idle ones would make two more and
    // bring the total to 5.
    pool->ReserveFromResources("Prefab/UI/Label", 2);
    EXPECT_EQ(pool->CopyCount("Prefab/UI/Label"), 3u) << "copies in use count toward the reserve";
    for (GameObject* t : taken) EXPECT_TRUE(pool->IsHandedOut(*t));
    EXPECT_EQ(pool->CopyCount("Prefab/UI/Missing"), 0u);
}

TEST_F(InstanceManagerTest, AsyncBundleLoadHandsACopyToTheCallback) {
    std::function<void(GameObject*)> pending;
    // The loader only stores its completion callback, which lets the test decide in which frame
    // the bundle arrives.
    pool->SetAssetBundleLoader(nullptr, [&](std::string_view, std::function<void(GameObject*)> done) {
        pending = std::move(done);
    });
    GameObject* got = nullptr;
    bool called = false;
    pool->StartRoutine(pool->GetFromAssetBundleAsync("Prefab/UI/HeadUp", [&](GameObject* copy) {
        got = copy;
        called = true;
    }));
    engine.Step(1.0f / 60);
    EXPECT_FALSE(called) << "waits for the bundle";
    // The bundle delivers the template, not a copy; the next step lets the waiting routine go on
    // and pass a pooled copy to the callback.
    pending(templates["Prefab/UI/HeadUp"]);
    engine.Step(1.0f / 60);
    ASSERT_TRUE(called);
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(pool->IsHandedOut(*got));
}

}  // namespace
}  // namespace zuli
