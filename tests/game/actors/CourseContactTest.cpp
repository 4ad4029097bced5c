/*
 * Puts obstacles, missiles, goals, trigger lines, coins and items on a real player and checks what
 * the touch does to both sides. A contact needs a trigger collider on the player and the actor in
 * the same place, and it is noticed only when the engine steps. Effects are read from the actor's
 * state and from recorders that stand in for the course, the trigger's owner and the player's
 * links. Coins and items are also checked for where their load call places them and how they move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "game/actors/CoinObj.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/IActorCourse.h"
#include "game/actors/ItemObj.h"
#include "game/actors/TriggerObj.h"
#include "tests/game/actors/PlayerFixture.h"

namespace player_test {
namespace {

using namespace zuli;
using Type = BaseObj::ObjEnemyType;

// Course actors touching the real player through a physics contact.
class CourseContactTest : public PlayerTest {
protected:
    // Gives both sides a trigger circle and puts the actor where the player stands. It adds a
    // circle to the current player at each call, so it belongs after MakePlayer and once for each
    // player.
    EnemyObj& ActorOnThePlayer(void (*load)(EnemyObj&)) {
        auto& shape = player->gameObject().AddComponent<engine::CircleCollider2D>();
        shape.SetIsTrigger(true);
        engine::GameObject& g = engine.CreateGameObject("actor");
        auto& actor = g.AddComponent<EnemyObj>();
        load(actor);
        // Comes after load, which places the actor by its slot and would otherwise move it off the
        // player.
        g.transform().SetPosition(player->transform().position());
        g.AddComponent<engine::CircleCollider2D>().SetIsTrigger(true);
        return actor;
    }
};

TEST_F(CourseContactTest, ByTypeWhatATouchDoes) {
    struct Case {
        const char* name;
        void (*load)(EnemyObj&);
        bool hitsPlayer;
        EnemyObj::EnemyState afterTouch;
    };
    const Case cases[] = {
        {"obstacle", [](EnemyObj& e) { e.LoadObstacleActor(1, {0, 0, 0}, 0.5f); }, true, EnemyObj::EnemyState::Idle},
        {"missile", [](EnemyObj& e) { e.LoadEnemyActor(Type::MissileFix, {0, 0, 0}, 0, 0.5f, nullptr); }, true,
         EnemyObj::EnemyState::Hit},
        {"goal", [](EnemyObj& e) { e.LoadGoalObstacleActor({0, 0, 0}); }, false, EnemyObj::EnemyState::Idle},
    };
    for (const Case& c : cases) {
        MakePlayer();
        // Emptied after the player is made, so that an entry found later can only come from this
        // case's touch.
        links.invincibility.clear();
        EnemyObj& actor = ActorOnThePlayer(c.load);
        Step(3);
        // A hit shows as an entry in the invincibility record; the goal must leave none.
        EXPECT_EQ(links.invincibility.empty(), !c.hitsPlayer) << c.name;
        EXPECT_EQ(actor.State, c.afterTouch) << c.name;
        // Long enough to outlast the 0.5 s hit. An actor without a hit state is not checked again.
        Step(30);
        if (c.afterTouch == EnemyObj::EnemyState::Hit) {
            EXPECT_EQ(actor.State, EnemyObj::EnemyState::Die) << c.name << " ends its hit after 0.5 s";
            EXPECT_FALSE(actor.gameObject().activeSelf()) << c.name;
        }
        // Otherwise the old actor would still be there when the next case makes its player.
        engine.Destroy(actor.gameObject());
    }
}

// Keeps each index it is given, so a line that fires twice shows up as two entries.
struct RecordingOwner : ITriggerOwner {
    std::vector<int> fired;
    void SetTrigger(int Idx) override { fired.push_back(Idx); }
};

TEST_F(CourseContactTest, ATriggerLineFiresOnceAndSpansThePlayArea) {
    player->gameObject().AddComponent<engine::CircleCollider2D>().SetIsTrigger(true);
    RecordingOwner owner;
    auto& trigger = engine.CreateGameObject("trigger").AddComponent<TriggerObj>();
    trigger.Owner = &owner;
    const engine::Vector3 p = player->transform().position();
    // A play area from -3.6, 7.2 high: the line stands at its middle height.
    trigger.LoadTriggerActor(92, {p.x - 0.25f, 0, 0}, 0.5f, {-3.6f, 7.2f});
    // The line is centred on its cell: 0.25 left of the player plus half of the 0.5 cell is the
    // player's own x. Its height is -3.6 + 7.2 / 2 = 0.
    EXPECT_FLOAT_EQ(trigger.transform().position().x, p.x);
    EXPECT_FLOAT_EQ(trigger.transform().position().y, 0);
    Step(3);
    EXPECT_EQ(owner.fired, (std::vector<int>{92}));
    EXPECT_EQ(trigger.State, TriggerObj::kReleased);
    Step(3);
    EXPECT_EQ(owner.fired.size(), 1u) << "fires once";
}

// Records coins and sounds while the course stands still, so a coin's movement is its own. The
// edges at -100 and 100 are far from anything placed near the player.
struct CoinCourse : IActorCourse {
    std::vector<int> coins;
    std::vector<std::string> sounds;
    float GetMoveObject() const override { return 0; }
    float WidthLeft() const override { return -100; }
    float WidthRight() const override { return 100; }
    bool IsGamePlaying() const override { return true; }
    void AddHitCoin(int type) override { coins.push_back(type); }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
};

TEST_F(CourseContactTest, ACoinIsCollectedOnceAboveTheSwimmerAndRisesBeforeItsRelease) {
    // Taken to the swimmer's place raised by 2 (3 x the giant value while giant) and 1, then 3 up.
    struct Case {
        const char* what;
        float giant;  // 0: not giant
        float taken;  // above the swimmer
    };
    // The heights follow from the rule above: 2 + 1 = 3 for a swimmer, and 3 x 2 + 1 = 7 for a
    // giant of 2.
    const Case cases[] = {{"a swimmer", 0, 3}, {"a giant of 2", 2, 7}};
    for (const Case& c : cases) {
        MakePlayer();
        player->gameObject().AddComponent<engine::CircleCollider2D>().SetIsTrigger(true);
        if (c.giant > 0) player->SkillAdd(Skill(6, SkillType::Skill_Giant, 60, c.giant));
        // Made anew for each case, so its lists start empty and an exact comparison works.
        CoinCourse course;
        auto& coin = engine.CreateGameObject("coin").AddComponent<CoinObj>();
        coin.Course = &course;
        const engine::Vector3 p = player->transform().position();
        coin.LoadCoinActor(42, {p.x + 0.25f, p.y + 0.25f, 0}, 0.5f, 0, 0);
        EXPECT_FLOAT_EQ(coin.transform().position().x, p.x + 0.5f) << c.what << ": fills the cell right of and below the slot point";
        // A single step, because the coin must be caught just after it was taken, while it has
        // risen less than 1.
        Step(1);
        ASSERT_EQ(course.coins, (std::vector<int>{42})) << c.what;
        EXPECT_EQ(coin.State, CoinObj::kGoldGet) << c.what;
        EXPECT_EQ(course.sounds, (std::vector<std::string>{"Eff_Sound_Get_Coin"})) << c.what;
        EXPECT_FLOAT_EQ(coin.transform().position().x, p.x) << c.what << ": over the swimmer";
        EXPECT_GT(coin.transform().position().y, p.y + c.taken) << c.what;
        EXPECT_LT(coin.transform().position().y, p.y + c.taken + 1) << c.what << ": rising from there";
        // By now the rise is over, and the coin rests 3 above where it was taken: 6 over a
        // swimmer, 10 over the giant.
        Step(20);
        EXPECT_EQ(course.coins.size(), 1u) << c.what << ": collected once";
        EXPECT_EQ(coin.State, CoinObj::kReleased) << c.what;
        EXPECT_NEAR(coin.transform().position().y, p.y + c.taken + 3, 1e-3) << c.what;
        engine.Destroy(coin.gameObject());
    }
}

TEST(PartyCoinTest, BobsInAtAFifthOfTheCourseSpeed) {
    // Overrides only the speed: a fifth of 5 moves the coin 1 unit a second.
    struct Course : CoinCourse {
        float GetMoveObject() const override { return 5; }
    } course;
    engine::Engine engine;
    auto& coin = engine.CreateGameObject("coin").AddComponent<CoinObj>();
    coin.Course = &course;
    coin.LoadCoinPartyActor(40, {10, 2, 0}, 1, {});
    for (int i = 0; i < 50; ++i) engine.Step(0.02f);
    // 1 s: 1 unit left, and sin(2) above its starting height of 1.5.
    EXPECT_NEAR(coin.transform().position().x, 10.5f - 1, 1e-3);
    // The bob runs at 2 radians a second and lags one frame: the last of 50 frames uses the time
    // before it, 0.98 s, hence 2 - 0.04. The start height is the slot's 2 less half a cell of 1.
    EXPECT_NEAR(coin.transform().position().y, 1.5f + std::sin(2.0f - 0.04f), 1e-3);
}

TEST_F(CourseContactTest, AnItemIsTakenOnceByThePlayer) {
    Item(52, {});
    player->gameObject().AddComponent<engine::CircleCollider2D>().SetIsTrigger(true);
    CoinCourse course;
    auto& item = engine.CreateGameObject("item").AddComponent<ItemObj>();
    item.Course = &course;
    const engine::Vector3 p = player->transform().position();
    // Half a cell right of and below this slot point is the player's own position, so the item
    // lies on the player from the start.
    item.LoadItemActor(52, {p.x - 0.25f, p.y + 0.25f, 0}, 0.5f, 0);
    EXPECT_EQ(item.MoveState, ItemObj::kIdle);
    Step(3);
    EXPECT_EQ(item.MoveState, ItemObj::kReleased) << "taken";
    EXPECT_FALSE(item.gameObject().activeSelf());

    auto& sent = engine.CreateGameObject("sent").AddComponent<ItemObj>();
    sent.Course = &course;
    // The last argument is 1 here and 0 above: this item starts in kMove at the course's right
    // edge, whatever x its slot gives, while the other waits in place. No step is run, so the
    // values are those of the load itself.
    sent.LoadItemActor(50, {0, 3, 1}, 0.5f, 1);
    EXPECT_EQ(sent.MoveState, ItemObj::kMove);
    EXPECT_FLOAT_EQ(sent.transform().position().x, 100) << "a trigger's item comes in from the right edge";
    EXPECT_FLOAT_EQ(sent.transform().position().y, 2);
}

}  // namespace
}  // namespace player_test
