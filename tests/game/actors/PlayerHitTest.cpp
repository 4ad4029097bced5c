/*
 * Checks what a hit takes from the run and how an escape leads to a continue or to the result.
 * PlayerHit reports through links at once, while PlayerDie sets the escape state and leaves the
 * offer to a watcher that needs stepped frames. The offer arrives as stored handlers, and calling
 * pay either revives the player or opens the result, depending on the revive type, the price and
 * the coins held.
 */
#include "engine/render/Material.h"
#include "tests/game/actors/PlayerFixture.h"

namespace player_test {
namespace {

using DT = defineList::DefineType;

class PlayerHitTest : public PlayerTest {
protected:
    // The base class builds the player before these values are stored, so they must be read when
    // the hit happens and not when the player loads.
    void SetUp() override {
        PlayerTest::SetUp();
        Define(DT::ObstacleTime, 3);
        Define(DT::Obstacleinvincibility, 2);
        Define(DT::Skillinvincibility, 1);
        ability.fObstacleTime = 1;
    }
};

TEST_F(PlayerHitTest, AHitCostsTimeAndStartsInvincibility) {
    struct Case {
        int damagedType;
        const char* sound;  // empty: none
    };
    // The last two types, -7 just beside the missile values and 40, make no sound yet cost the
    // same two seconds.
    const Case cases[] = {
        {1, "Eff_Sound_Obstacle_Hit"}, {13, "Eff_Sound_Obstacle_Hit"}, {-9, "Eff_Sound_Missile01_Hit"},
        {-8, "Eff_Sound_Missile01_Hit"}, {-7, ""}, {40, ""},
    };
    for (const auto& c : cases) {
        // The links double only notes the invincibility request and never sets it on the player,
        // so the next case's hit still lands.
        links = RecordingLinks{};
        player->PlayerHit(c.damagedType);
        ASSERT_EQ(links.distanceTime.size(), 1u) << c.damagedType;
        EXPECT_FLOAT_EQ(links.distanceTime[0], -2) << "ObstacleTime 3 less the bonus 1";
        EXPECT_EQ(links.invincibility, std::vector<float>{2}) << c.damagedType;
        EXPECT_EQ(links.screenEffect, 1);
        EXPECT_EQ(links.analyticsHit, 1);
        // No sound must mean an empty list, not a list holding one empty name.
        const std::vector<std::string> sounds = *c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{};
        EXPECT_EQ(links.sounds, sounds) << c.damagedType;
    }
    EXPECT_EQ(player->State, PlayerState::Move_Normal) << "a hit never ends the run";
}

TEST_F(PlayerHitTest, InvincibilityOrAProtectingSkillIgnoresTheHit) {
    player->SetHitinvincibility(true);
    player->PlayerHit(1);
    EXPECT_TRUE(links.distanceTime.empty());
    EXPECT_TRUE(links.invincibility.empty());
    player->SetHitinvincibility(false);

    SkillTypeRow(SkillType::Skill_Dash, "", 0);
    player->SkillAdd(Skill(4, SkillType::Skill_Dash, 5, 20));
    // Starting the dash makes requests of its own, so the record is emptied before the hit.
    links = RecordingLinks{};
    player->PlayerHit(1);
    EXPECT_TRUE(links.distanceTime.empty());
    EXPECT_EQ(links.analyticsHit, 0);

    // A running skill whose type lets hits through does not protect.
    SkillTypeRow(SkillType::Skill_Dash, "", 1);
    // No time has passed and the same dash is still running, so the changed row shows that the hit
    // column is looked up at each hit.
    player->PlayerHit(1);
    EXPECT_EQ(links.distanceTime.size(), 1u);
}

TEST_F(PlayerHitTest, TheDamageTintFlashesAndReturnsToBlack) {
    auto* material = player->gameObject().GetComponent<engine::Material>();
    ASSERT_NE(material, nullptr);
    player->PlayerHit(1);
    // Five steps are 0.1 s, in the middle of the flash; the six below bring it to 0.22 s, when the
    // tint must be gone.
    Step(5);
    EXPECT_GT(material->black.r, 0.9f);
    EXPECT_LT(material->black.g, 0.9f) << "moving from white to red";
    Step(6);
    EXPECT_FLOAT_EQ(material->black.r, 0);
    EXPECT_FLOAT_EQ(material->black.g, 0);
}

TEST_F(PlayerHitTest, EscapeOffersOneContinuePerReviveThenTheResult) {
    Define(DT::ReviveType, 1);
    Define(DT::ReviveValue, 100);
    Define(DT::ReviveGoldTime, 10);
    player->SetPlayerReviveCnt(1);
    links.userCoin = 150;
    Define(DT::FeverFriendAdd, 5);
    player->SetFriendObj(3);
    player->SetFriendObj(8);
    ASSERT_EQ(links.fever, (std::vector<float>{5, 5}));

    player->PlayerDie();
    EXPECT_EQ(player->State, PlayerState::Move_Escape);
    EXPECT_EQ(links.dieState, 1);
    Step(6);  // the escape watcher looks every 0.1 s
    ASSERT_EQ(links.playOnShown, 1);
    // The continue is used up when the offer is shown, before anything is paid.
    EXPECT_EQ(player->PlayerReviveCnt(), 0);

    // Moved away from the start so that the return to x = -7 can be seen.
    player->transform().SetPosition({3, 3, 0});
    links.playOn.pay();
    EXPECT_EQ(links.usedCoin, 100);
    EXPECT_EQ(player->State, PlayerState::Move_Normal);
    EXPECT_FLOAT_EQ(player->transform().position().x, -7);
    EXPECT_EQ(links.distanceTime, std::vector<float>{10});
    // The 1 comes from Skillinvincibility; a hit would have asked for the 2 of
    // Obstacleinvincibility.
    EXPECT_EQ(links.invincibility, std::vector<float>{1});
    EXPECT_EQ(links.resultPopup, 0);

    player->PlayerDie();
    Step(6);
    // The counts run over both escapes, so a playOnShown still at 1 means that the second escape
    // made no offer.
    EXPECT_EQ(links.playOnShown, 1) << "no continue left";
    EXPECT_EQ(links.resultPopup, 1);
    EXPECT_EQ(links.friendsLeft, (std::vector<int>{3, 8})) << "rescued companions leave";
    EXPECT_EQ(player->ListFriend().size(), 2u) << "the result still reads them";
}

TEST_F(PlayerHitTest, PayingWithoutCoinsOrWithAnotherReviveTypeEndsTheRun) {
    struct Case {
        int reviveType;
        int64_t coins;
    };
    // 99 coins are one short of the price of 100. Type 2 ends the run even with 1000 coins, so
    // there it is the type that decides.
    const Case cases[] = {{1, 99}, {2, 1000}};
    Define(DT::ReviveValue, 100);
    for (const auto& c : cases) {
        // The previous case ends in the escape state, so each case needs a new player.
        MakePlayer();
        links = RecordingLinks{};
        Define(DT::ReviveType, c.reviveType);
        links.userCoin = c.coins;
        player->SetPlayerReviveCnt(1);
        player->PlayerDie();
        Step(6);
        ASSERT_EQ(links.playOnShown, 1);
        links.playOn.pay();
        EXPECT_EQ(links.resultPopup, 1) << c.reviveType;
        EXPECT_EQ(links.usedCoin, 0) << c.reviveType;
        EXPECT_EQ(player->State, PlayerState::Move_Escape);
    }
}

TEST_F(PlayerHitTest, AnAdvertisementContinueAddsItsTime) {
    Define(DT::ReviveAdTime, 7);
    // No frame is stepped after the escape, so the watcher has made no offer yet and the restart
    // is called directly.
    player->PlayerDie();
    player->PlayerAdReStart();
    EXPECT_EQ(links.distanceTime, std::vector<float>{7});
    EXPECT_TRUE(player->IsAvailable());
}

}  // namespace
}  // namespace player_test
