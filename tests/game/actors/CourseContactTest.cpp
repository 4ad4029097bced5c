#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "game/actors/EnemyObj.h"
#include "tests/game/actors/PlayerFixture.h"

namespace player_test {
namespace {

using namespace zuli;
using Type = BaseObj::ObjEnemyType;

// Course actors touching the real player through a physics contact.
class CourseContactTest : public PlayerTest {
protected:
    EnemyObj& ActorOnThePlayer(void (*load)(EnemyObj&)) {
        auto& shape = player->gameObject().AddComponent<engine::CircleCollider2D>();
        shape.SetIsTrigger(true);
        engine::GameObject& g = engine.CreateGameObject("actor");
        auto& actor = g.AddComponent<EnemyObj>();
        load(actor);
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
        links.invincibility.clear();
        EnemyObj& actor = ActorOnThePlayer(c.load);
        Step(3);
        EXPECT_EQ(links.invincibility.empty(), !c.hitsPlayer) << c.name;
        EXPECT_EQ(actor.State, c.afterTouch) << c.name;
        Step(30);
        if (c.afterTouch == EnemyObj::EnemyState::Hit) {
            EXPECT_EQ(actor.State, EnemyObj::EnemyState::Die) << c.name << " ends its hit after 0.5 s";
            EXPECT_FALSE(actor.gameObject().activeSelf()) << c.name;
        }
        engine.Destroy(actor.gameObject());
    }
}

}  // namespace
}  // namespace player_test
