/*
 * Takes companions through their states with the shipped templates and checks what is drawn in
 * each. Every test builds its own asset source, registry, loader and engine, then gives the
 * companion a look source that instantiates templates directly, with no pool between. The first
 * test walks the whole shipped table from bubble to release; the second covers the still companion
 * shown in the collection.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "game/actors/FriendObj.h"
#include "game/actors/IActorCourse.h"
#include "game/data/friendsList.h"

namespace zuli {
namespace {

std::string SourceDir() { return std::getenv("ZULI_SOURCE_DIR") ? std::getenv("ZULI_SOURCE_DIR") : "."; }

// A file that cannot be opened yields an empty string and no error here, so the caller checks that
// the table has rows.
std::string ReadTable(const char* name) {
    std::ifstream in(SourceDir() + "/content/Tables/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct StillCourse : IActorCourse {
    float GetMoveObject() const override { return 0; }
    float WidthLeft() const override { return -8; }
    float WidthRight() const override { return 8; }
    bool IsGamePlaying() const override { return true; }
};

// Every companion of the shipped table has a look: its bubble while waiting, its swim once
// rescued, and a happy moment after which it is released.
TEST(FriendLookTest, EveryCompanionLooksThroughItsStates) {
    engine::FolderAssetSource assets(SourceDir() + "/content");
    engine::AnimatorControllerLoader controllers(&assets);
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry, controllers);
    engine::TemplateLoader loader(registry, &assets);
    engine::Engine engine;
    friendsList friends;
    ASSERT_TRUE(friends.SetRow(ReadTable("friends.txt")).IsOk());
    ASSERT_FALSE(friends.Data.empty());
    // A failed build is reported with its path and then returned as null, which the resourceObject
    // check turns into the end of the test.
    const BaseObj::LookSource looks = [&](std::string_view path) -> engine::GameObject* {
        auto made = loader.Instantiate(engine, path);
        EXPECT_TRUE(made) << path << ": " << made.error();
        return made ? made.value() : nullptr;
    };
    StillCourse course;
    engine::GameObject& player = engine.CreateGameObject("player");

    for (const auto& entry : friends.Data) {
        const friendsRow& row = entry.second;
        SCOPED_TRACE(row.res);
        auto& f = engine.CreateGameObject("friend").AddComponent<FriendObj>();
        f.Course = &course;
        // Companions keep pointers to these locals, so the look source, table and course have to
        // live as long as the engine is stepped.
        f.Looks = &looks;
        f.Friends = &friends;
        ASSERT_TRUE(f.LoadFriendActor(row.id, {0, 2, 0}));
        ASSERT_NE(f.resourceObject, nullptr);
        std::vector<engine::SpriteRenderer*> sprites;
        f.resourceObject->GetComponentsInChildren(sprites);
        for (const engine::SpriteRenderer* s : sprites) EXPECT_TRUE(assets.Exists(s->sprite())) << s->sprite();
        auto* animator = f.resourceObject->GetComponentInChildren<engine::Animator>(true);
        ASSERT_NE(animator, nullptr);
        // The skin must match the table's res, which shows that the row, and not a default,
        // decided how this companion looks.
        EXPECT_EQ(animator->skin(), row.res);
        engine::GameObject* bubble = f.resourceObject->FindChild("Bubble");
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->activeSelf());

        // Calls the rescue directly, with no physics contact. The step after it gives the animator
        // time to reach its swim state.
        f.SetPlayerObj(player.transform());
        engine.Step(1.0f / 50);
        EXPECT_FALSE(bubble->activeSelf());
        EXPECT_TRUE(animator->IsInState("MoveF"));

        f.SetState(FriendAnimatorState::Hit);
        // Waits at most 50 steps, one second, and stops as soon as the companion is released. One
        // that never leaves Hit fails the next check instead of looping for ever.
        for (int i = 0; i < 50 && f.State != FriendAnimatorState::Die; ++i) engine.Step(1.0f / 50);
        EXPECT_EQ(f.State, FriendAnimatorState::Die);
        EXPECT_EQ(f.resourceObject, nullptr) << "the look went back";
    }
}

TEST(FriendLookTest, CollectionShowsAStillTintedCompanion) {
    engine::FolderAssetSource assets(SourceDir() + "/content");
    engine::AnimatorControllerLoader controllers(&assets);
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry, controllers);
    engine::TemplateLoader loader(registry, &assets);
    engine::Engine engine;
    friendsList friends;
    ASSERT_TRUE(friends.SetRow("12,Clownfish\n").IsOk());
    const BaseObj::LookSource looks = [&](std::string_view path) -> engine::GameObject* {
        auto made = loader.Instantiate(engine, path);
        return made ? made.value() : nullptr;
    };
    auto& f = engine.CreateGameObject("friend").AddComponent<FriendObj>();
    f.Looks = &looks;
    f.Friends = &friends;
    // Id 99 has no row, so the load is refused. The same object then loads id 12, so a failed load
    // does not spoil it.
    EXPECT_FALSE(f.LoadRenderFriendActor(99, {0, 0, 0}));
    ASSERT_TRUE(f.LoadRenderFriendActor(12, {1, 2, 0}));
    EXPECT_EQ(f.MoveState, FriendMoveState::Show);
    EXPECT_FLOAT_EQ(f.transform().localScale().x, 1);
    EXPECT_EQ(f.resourceObject->layer(), 10);
    EXPECT_FALSE(f.resourceObject->FindChild("Bubble")->activeSelf());
    f.ChangeColor(0.2f, 0.2f, 0.2f, 1);
    // Half a second of steps gives any drift or bob time to show in the position.
    for (int i = 0; i < 25; ++i) engine.Step(1.0f / 50);
    EXPECT_FLOAT_EQ(f.transform().position().x, 1) << "a shown companion stands still";
    EXPECT_FLOAT_EQ(f.transform().position().y, 2);
    std::vector<engine::SpriteRenderer*> sprites;
    // Inactive children are asked for too, so the tint is also checked on the hidden bubble.
    f.resourceObject->GetComponentsInChildren(sprites, true);
    ASSERT_FALSE(sprites.empty());
    for (const engine::SpriteRenderer* s : sprites) EXPECT_FLOAT_EQ(s->color.r, 0.2f);
}

}  // namespace
}  // namespace zuli
