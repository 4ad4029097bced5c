/*
 * Loads the character template with its controllers and checks which picture the sprite shows for
 * a state, a costume or a mode. A state set on the player reaches the sprite through the animator
 * after a stepped frame, while a costume change must show without one. The fixture registers the
 * component types, instantiates the template, fills the costume table and only then loads the
 * actor, because loading works from that table.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "game/actors/PlayerObj.h"
#include "game/actors/RegisterPlayerComponents.h"
#include "game/data/TableManager.h"

namespace player_test {
namespace {

using namespace zuli;

// The shipped character template with its animation set and skins.
class PlayerLookTest : public ::testing::Test {
protected:
    PlayerLookTest()
        : assets(std::string(std::getenv("ZULI_SOURCE_DIR") ? std::getenv("ZULI_SOURCE_DIR") : ".") + "/content"),
          controllers(&assets),
          loader(registry, &assets) {
        // Both sets of types must be registered before SetUp instantiates the template, which
        // brings its own PlayerObj.
        engine::RegisterEngineComponents(registry, controllers);
        RegisterPlayerComponents(registry);
    }

    void SetUp() override {
        auto made = loader.Instantiate(engine, "Prefab/Player/ZuliRuvo2");
        ASSERT_TRUE(made) << made.error();
        player = made.value()->GetComponent<PlayerObj>();
        ASSERT_NE(player, nullptr);
        for (const char* skin : {"classic", "coral"}) {
            costumeRow row;
            // The table starts empty, so size plus one gives classic the id 1 and coral the id 2.
            row.id = static_cast<int>(tables.costumelist.Data.size()) + 1;
            row.skin_res = skin;
            tables.costumelist.Data.Store(row.id, std::move(row));
        }
        // There is no ability record and no links here, so tests on this fixture must keep to
        // calls that work without them.
        player->SetRun(&tables, nullptr, nullptr);
        player->LoadActor();
        engine.Step(0.02f);
        sprite = player->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(0.02f);
    }

    engine::Engine engine;
    engine::FolderAssetSource assets;
    engine::AnimatorControllerLoader controllers;
    engine::ComponentRegistry registry;
    engine::TemplateLoader loader;
    TableManager tables;
    // Player and sprite belong to the instantiated template; the fixture only borrows them.
    PlayerObj* player = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(PlayerLookTest, EachStateShowsItsFrames) {
    ASSERT_NE(player->animators(), nullptr);
    EXPECT_TRUE(player->animators()->IsInState("Move_Normal"));
    // rfind from position 0 can match only at the very start, which makes it a prefix test. The
    // number of the swim frame is left open because it depends on the time played.
    EXPECT_EQ(sprite->sprite().rfind("Art/Actors/Player/classic_swim_", 0), 0u) << sprite->sprite();
    struct Case {
        PlayerState state;
        const char* frame;
    };
    // Move_Normal stands last because the player already begins in it; coming from Move_Hit makes
    // it a real change, and swimming starts again at frame 0.
    const Case cases[] = {
        {PlayerState::Move_Up, "Art/Actors/Player/classic_up.svg"},
        {PlayerState::Move_Down, "Art/Actors/Player/classic_down.svg"},
        {PlayerState::Move_Hit, "Art/Actors/Player/classic_hit.svg"},
        {PlayerState::Move_Normal, "Art/Actors/Player/classic_swim_0.svg"},
    };
    for (const auto& c : cases) {
        player->SetState(c.state);
        Step(1);
        EXPECT_EQ(sprite->sprite(), c.frame) << static_cast<int>(c.state);
    }
}

TEST_F(PlayerLookTest, TheHitAnimationReturnsToSwimming) {
    player->SetState(PlayerState::Move_Hit);
    // Ten frames are 0.2 s, inside the clip. The thirty below bring it to 0.8 s, past the clip's
    // end and the next look of the watcher at 0.6 s at the latest.
    Step(10);
    EXPECT_EQ(player->State, PlayerState::Move_Hit);
    Step(30);  // 0.5 s clip, watched every 0.1 s
    EXPECT_EQ(player->State, PlayerState::Move_Normal);
}

TEST_F(PlayerLookTest, ACostumeChangesTheSkinAtOnce) {
    // No frame is stepped between the change and the checks, so the sprite must take the new skin
    // within the call itself.
    EXPECT_TRUE(player->SetSkinCostume(2));
    EXPECT_EQ(player->animators()->skin(), "coral");
    EXPECT_EQ(sprite->sprite().rfind("Art/Actors/Player/coral_swim_", 0), 0u) << sprite->sprite();
    // Costume 0 is the first costume.
    EXPECT_TRUE(player->SetSkinCostume(0));
    EXPECT_EQ(player->animators()->skin(), "classic");
    // The table has no row 9; the call reports failure and the current skin stays.
    EXPECT_FALSE(player->SetSkinCostume(9));
    EXPECT_EQ(player->animators()->skin(), "classic");
}

TEST_F(PlayerLookTest, LobbyAndRunScaleTheCharacter) {
    auto* body = player->gameObject().GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(player->transform().localScale().x, 0.35f);
    player->SetGamePlayer();
    EXPECT_FLOAT_EQ(player->transform().localScale().x, 0.175f);
    EXPECT_TRUE(body->simulated());
    player->SetLobbyPlayer();
    EXPECT_FALSE(body->simulated());
    player->SetGamePlayer();
    // Half of 1.05, so SetLobbyPlayer must have set a size of its own and not gone back to the
    // loaded 0.35, whose half is the 0.175 above.
    EXPECT_FLOAT_EQ(player->transform().localScale().x, 0.525f) << "a run halves the lobby's size";
}

}  // namespace
}  // namespace player_test
