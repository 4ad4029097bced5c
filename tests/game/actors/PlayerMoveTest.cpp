#include "engine/physics/BoxCollider2D.h"
#include "game/actors/BaseObj.h"
#include "tests/game/actors/PlayerFixture.h"

namespace player_test {
namespace {

class PlayerMoveTest : public PlayerTest {
protected:
    // P press, R release, s one physics step.
    void Run(std::string_view script) {
        for (char c : script) {
            if (c == 'P') player->InputDown();
            if (c == 'R') player->InputUp();
            if (c == 's') Step();
        }
    }
};

TEST_F(PlayerMoveTest, HoldAndReleaseChangeTheVerticalSpeedEachStep) {
    struct Case {
        const char* script;
        float vy;
        PlayerState state;
    };
    const Case cases[] = {
        // From rest the first step gets the small force (6 x 0.02), then 0.45 a step.
        {"Ps", 0.12f + 0.45f, PlayerState::Move_Up},
        {"Psss", 0.12f + 3 * 0.45f, PlayerState::Move_Up},
        // Released while rising: it keeps rising, 0.2 slower each step.
        {"PssRs", 0.12f + 2 * 0.45f - 0.2f, PlayerState::Move_Up},
        {"PssRsssss", 0.12f + 2 * 0.45f - 5 * 0.2f, PlayerState::Move_Up},
        // The step where the speed reaches 0 or below turns it to sinking.
        {"PssRssssss", 0.12f + 2 * 0.45f - 6 * 0.2f, PlayerState::Move_Down},
        {"PssRssssssss", 0.12f + 2 * 0.45f - 8 * 0.2f, PlayerState::Move_Down},
        // Pressing while sinking stops the fall at once, then rises.
        {"PssRssssssssP", 0, PlayerState::Move_Up},
        {"PssRssssssssPs", 0.45f, PlayerState::Move_Up},
        // Pressing again while still rising gives the impulse of 13.
        {"PssRsPs", 0.12f + 2 * 0.45f - 0.2f + 13 + 0.45f, PlayerState::Move_Up},
    };
    for (const auto& c : cases) {
        MakePlayer();
        Run(c.script);
        EXPECT_NEAR(Vy(), c.vy, 1e-4f) << c.script;
        EXPECT_EQ(player->State, c.state) << c.script;
    }
}

TEST_F(PlayerMoveTest, PositionsFollowTheStepsFromTheStart) {
    EXPECT_NEAR(player->transform().position().y, -1.37f, 1e-5f);
    EXPECT_NEAR(player->transform().position().x, -7.0f, 1e-5f);
    player->InputDown();
    // Each step moves by the speed it starts with plus the force; the movement adds after it.
    const float expected[] = {-1.37f + 0.02f * 0.12f, -1.37f + 0.02f * (0.12f + 0.57f),
                              -1.37f + 0.02f * (0.12f + 0.57f + 1.02f)};
    for (float y : expected) {
        Step();
        EXPECT_NEAR(body->position().y, y, 1e-5f);
        EXPECT_NEAR(body->position().x, -7.0f, 1e-5f) << "the course scrolls, the character does not";
    }
    // One second held: 0.12 + 50 x 0.45 upward.
    Step(47);
    EXPECT_NEAR(Vy(), 0.12f + 50 * 0.45f, 1e-3f);
}

TEST_F(PlayerMoveTest, StageSpeedAddsToBothSpeeds) {
    player->SetVariableMoveDownSpeed(50);  // 0.01 x 50
    EXPECT_FLOAT_EQ(player->movement()->TotalMoveUpSpeed(), 0.95f);
    EXPECT_FLOAT_EQ(player->movement()->TotalMoveDownSpeed(), 0.7f);
    Run("PssR");
    EXPECT_NEAR(Vy(), 0.12f + 2 * 0.95f, 1e-4f);
    Run("s");
    EXPECT_NEAR(Vy(), 0.12f + 2 * 0.95f - 0.7f, 1e-4f);
}

TEST_F(PlayerMoveTest, EscapingTakesNoInput) {
    player->PlayerDie();
    Run("Ps");
    EXPECT_EQ(player->State, PlayerState::Move_Escape);
    EXPECT_FLOAT_EQ(Vy(), 0);
    EXPECT_FALSE(player->movement()->BtnDown());
    EXPECT_FALSE(player->IsAvailable());
}

TEST_F(PlayerMoveTest, TheFloorBringsARisingOrSinkingCharacterToRest) {
    auto floorAt = [this](float y, BaseObj::ObjEnemyType type) {
        engine::GameObject& floor = engine.CreateGameObject("floor");
        floor.transform().SetPosition({-7, y, 0});
        auto& box = floor.AddComponent<engine::BoxCollider2D>();
        box.SetSize({30, 1});
        box.SetIsTrigger(true);
        floor.AddComponent<BaseObj>().m_ObjType = type;
        return &floor;
    };
    // Something that is not the floor changes nothing.
    engine::GameObject* wall = floorAt(-1.2f, BaseObj::ObjEnemyType::TopWall);
    Run("Ps");
    EXPECT_EQ(player->State, PlayerState::Move_Up);
    engine.Destroy(*wall);

    floorAt(-1.2f, BaseObj::ObjEnemyType::Floor);
    Step();
    EXPECT_EQ(player->State, PlayerState::Move_Normal);
}

}  // namespace
}  // namespace player_test
