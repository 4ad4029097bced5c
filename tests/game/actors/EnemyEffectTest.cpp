/*
 * Puts coins, missiles, obstacles and items beside the real player and follows the effects they
 * carry, from loading through the hit or collection to the release. Looks and effects are copies
 * which InstanceManager hands out from templates made in SetUp, so a test can ask whether a copy
 * is out or back. An actor needs its course and look source before it is loaded, which Actor sees
 * to. Time moves by Step, at 0.02 seconds a step. A last test, without this fixture, builds the
 * effect templates from the content folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/AssetSource.h"
#include "engine/core/MemoryAssetSource.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "game/actors/CoinObj.h"
#include "game/actors/EnemyEffect.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/IActorCourse.h"
#include "game/actors/ItemObj.h"
#include "game/data/triggerList.h"
#include "game/frame/widgets/EffectManager.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/utilities/RegisterFrameComponents.h"
#include "tests/game/actors/PlayerFixture.h"

namespace player_test {
namespace {

using namespace zuli;
using Type = BaseObj::ObjEnemyType;

// The hurdle's controller, held in memory: a hit that plays for a whole second, so it is told apart from the plain half-second hit.
const char* kHurdleController = R"({"parameters": {"Idle": "trigger", "Hit": "trigger"},
    "clips": {"Idle": {"frames": ["a.svg"], "fps": 4, "loop": true},
              "Hit": {"frames": ["b.svg"], "fps": 4, "loop": false, "length": 1.0}},
    "defaultState": "Idle",
    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Hit", "clip": "Hit"}],
    "anyState": [{"to": "Idle", "trigger": "Idle"}, {"to": "Hit", "trigger": "Hit"}]})";

// A course that stands still and is always playing, so actors stay where a test puts them. It
// records the type of each collected coin, which lets a test check both the type and that it was
// counted once.
struct StillCourse : IActorCourse {
    std::vector<int> coins;
    float GetMoveObject() const override { return 0; }
    float WidthLeft() const override { return -80; }
    float WidthRight() const override { return 80; }
    bool IsGamePlaying() const override { return true; }
    void AddHitCoin(int type) override { coins.push_back(type); }
};

// Course actors next to the real player, with looks and effects from the object pool.
class EnemyEffectTest : public PlayerTest {
protected:
    // The base fixture goes first because it makes the player, which then gets a trigger circle.
    // The templates must exist before any actor is loaded, as loading looks them up by path.
    void SetUp() override {
        PlayerTest::SetUp();
        player->gameObject().AddComponent<engine::CircleCollider2D>().SetIsTrigger(true);
        // The templates hang under an inactive holder, so the originals are neither live in the
        // scene nor among the top-level objects that HandedOutAtTop walks.
        holder = &engine.CreateGameObject("Templates");
        holder->SetActive(false);
        for (const char* path : {"Prefab/Effect/Coin_S", "Prefab/Effect/hit01", "Prefab/Effect/enemy_body",
                                 "Prefab/Effect/enemy_bubble01"}) {
            auto& p = Make(path).AddComponent<engine::ParticleSystem>();
            p.loop = false;
            p.duration = 0.3f;
            p.startLifetime = 0.5f;
        }
        Make("Prefab/Effect/Bubble").AddComponent<engine::SpriteRenderer>().size = {0.5f, 0.5f};
        // Five seconds outlasts the party coin test, so the first copy is still out when the
        // second is played and the count can reach 2.
        Make("Prefab/Effect/CoinParty").AddComponent<EffectManagerManaged>().ForcedLength = 5;
        Look("Look/Coin", false);
        Look("Look/Item", false);
        Look("Prefab/Missile/Missile", true);
        Look("Look/Plain", false);
        engine::GameObject& hurdle = Look("Prefab/Missile/Hurdle", true);
        // The capsule starts switched off, so finding it enabled after loading proves that the
        // loading switched it on.
        hurdle.GetComponent<engine::CapsuleCollider2D>()->SetEnabled(false);
        // The offset keeps this child away from the look's origin; otherwise following the child
        // and following the look would give the same position.
        engine.CreateGameObject("light", &hurdle).transform().SetLocalPosition({0.3f, 0.4f, 0});
        Look("Look/Pufferfish", true);
        // Two looks with the same disabled capsule: an obstacle must switch its own on, while the
        // goal must leave it off.
        for (const char* off : {"Look/ShapeOff", "Prefab/Obstacle/Obstacle_Goal"})
            Look(off, true).GetComponent<engine::CapsuleCollider2D>()->SetEnabled(false);
        // The pool asks here for the original behind a path. An unknown path gives null, so a look
        // or effect without a template shows up as missing.
        InstanceManager::Instance().SetResourceLoader([this](std::string_view path) -> engine::GameObject* {
            auto it = templates.find(std::string(path));
            return it == templates.end() ? nullptr : it->second;
        });
        ASSERT_TRUE(triggers.SetRow("92,1,6,1,2\n").IsOk());
    }
    // The effect manager is a shared instance, so it is dropped here to keep one test's effects
    // out of the next.
    void TearDown() override { EffectManager::DestroyInstance(); }

    // The path serves both as the map key and as the object's name; HandedOutAtTop relies on the
    // name to recognise copies. The engine owns the object and the map just points at it.
    engine::GameObject& Make(const std::string& path) {
        engine::GameObject& t = engine.CreateGameObject(path, holder);
        templates[path] = &t;
        return t;
    }
    // A look with a picture and, when shaped, a trigger capsule of its own.
    engine::GameObject& Look(const std::string& path, bool shaped) {
        engine::GameObject& look = Make(path);
        engine.CreateGameObject("Body", &look).AddComponent<engine::SpriteRenderer>().size = {0.5f, 0.5f};
        if (shaped) look.AddComponent<engine::CapsuleCollider2D>().SetIsTrigger(true);
        return look;
    }
    template <class T>
    T& Actor(const char* name) {
        // Course and Looks point at members of the fixture and are set before the caller loads the
        // actor, since loading fetches the look through them.
        auto& actor = engine.CreateGameObject(name).AddComponent<T>();
        actor.Course = &course;
        actor.Looks = &looks;
        return actor;
    }
    // Null counts as not handed out. Copies go back to the pool instead of being destroyed, so a
    // pointer saved before the release can still be asked about afterwards.
    bool HandedOut(const engine::GameObject* copy) const {
        return copy && InstanceManager::Instance().IsHandedOut(*copy);
    }
    // Searches the effect object itself and not its children, which fits the templates above, as
    // they carry the particle system at their root.
    static engine::ParticleSystem* Particles(const engine::GameObject* effect) {
        return effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
    }
    // Copies of a template handed out at the top of the scene (where played effects go).
    int HandedOutAtTop(const std::string& path) const {
        // The match is on part of the name, so a copy counts as long as its name still contains
        // the template's path. Copies already returned to the pool are left out by the second
        // condition.
        int n = 0;
        for (const engine::GameObject* g : engine.roots())
            if (g->name().find(path) != std::string::npos && InstanceManager::Instance().IsHandedOut(*g)) ++n;
        return n;
    }

    engine::GameObject* holder = nullptr;
    std::map<std::string, engine::GameObject*> templates;
    StillCourse course;
    triggerList triggers;
    // Looks are taken from the pool and not created directly, so they are reused together with
    // whatever was attached to them.
    BaseObj::LookSource looks = [](std::string_view path) { return InstanceManager::Instance().GetFromResources(path); };
};

TEST_F(EnemyEffectTest, ACoinCarriesItsSparkleStoppedAndPlaysItWhenCollected) {
    auto& coin = Actor<CoinObj>("coin");
    const engine::Vector3 p = player->transform().position();
    // A quarter unit to each side is close enough for the coin to touch the player within the next
    // steps; the course does not move, so nothing else would bring them together.
    coin.LoadCoinActor(42, {p.x - 0.25f, p.y + 0.25f, 0}, 0.5f, 0, 0, "Look/Coin");
    ASSERT_NE(coin.EnemyEffect, nullptr);
    EXPECT_EQ(coin.EnemyEffect->gameObject().name(), "EffectPos");
    EXPECT_EQ(coin.EnemyEffect->transform().parent(), &coin.resourceObject->transform());
    // The pointer is kept because the coin's EnemyEffect is null once the coin is released, while
    // the sparkle itself must still be checked.
    engine::GameObject* sparkle = coin.EnemyEffect->HitObj;
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(HandedOut(sparkle));
    // The sparkle hangs on the look, beside EffectPos and not below it, so the local position and
    // scale are measured from the look.
    EXPECT_EQ(sparkle->transform().parent(), &coin.resourceObject->transform());
    EXPECT_FLOAT_EQ(sparkle->transform().localPosition().y, 2.2f);
    EXPECT_FLOAT_EQ(sparkle->transform().localScale().x, 0.5f);
    EXPECT_FALSE(Particles(sparkle)->isEmitting()) << "waits for the collection";
    EXPECT_EQ(coin.EnemyEffect->Bubble, nullptr) << "a pattern coin has no bubble";

    Step(3);
    ASSERT_EQ(course.coins, (std::vector<int>{42}));
    EXPECT_TRUE(Particles(sparkle)->isEmitting()) << "the sparkle plays on collection";
    // Another 0.4 seconds: the coin stays around for its sparkle after it has been counted, and is
    // released by the end of these steps.
    Step(20);
    EXPECT_EQ(coin.State, CoinObj::kReleased);
    EXPECT_FALSE(HandedOut(sparkle)) << "back in the pool with the coin";
    EXPECT_EQ(coin.EnemyEffect, nullptr);
}

TEST_F(EnemyEffectTest, APartyCoinsBubbleHidesOnCollectionAndItsPartyEffectPlaysTwice) {
    auto& coin = Actor<CoinObj>("coin");
    const engine::Vector3 p = player->transform().position();
    coin.LoadCoinPartyActor(40, {p.x - 0.25f, p.y + 0.25f, 0}, 0.5f, "Look/Coin");
    engine::GameObject* bubble = coin.EnemyEffect->Bubble;
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_FLOAT_EQ(bubble->transform().localScale().x, 3);
    // The party effect stands at the top of the scene and not under the coin, so it is counted
    // among the roots.
    EXPECT_EQ(HandedOutAtTop("Prefab/Effect/CoinParty"), 1) << "played as it drops in";

    Step(3);
    ASSERT_EQ(course.coins, (std::vector<int>{40}));
    // Hidden is not the same as returned: the bubble stays with the coin until the release and
    // goes back to the pool only then.
    EXPECT_FALSE(bubble->activeSelf()) << "the bubble bursts on collection";
    EXPECT_EQ(HandedOutAtTop("Prefab/Effect/CoinParty"), 2) << "and again when collected";
    Step(20);
    EXPECT_FALSE(HandedOut(bubble));
}

TEST_F(EnemyEffectTest, MissileEffectsStandWhereTheirLookWantsThemAndPlayTheHit) {
    struct Placed {
        // A pointer to member, so that one loop can check whichever effect slot a case names.
        engine::GameObject* EnemyEffect::*slot;
        float x, y, scale;
    };
    struct Case {
        const char* name;
        int triggerIdx;  // 92 names look 2, the missile; no row is look 1, the hurdle
        std::vector<Placed> placed;
        std::vector<engine::GameObject* EnemyEffect::*> none;
    };
    // The hurdle has its effects around the look's origin at half scale, while the missile has one
    // hit effect, off to the side at full scale. Both are loaded with the same 0.5, so the
    // difference comes from the look.
    const Case cases[] = {
        {"hurdle", 0,
         {{&EnemyEffect::BodyObj, 0, 0, 0.5f}, {&EnemyEffect::BubbleEffect, 0, -2.62f, 0.5f},
          {&EnemyEffect::HitObj, 0, 2.2f, 0.5f}},
         {&EnemyEffect::Bubble}},
        {"missile", 92, {{&EnemyEffect::HitObj, -3.22f, 1.01f, 1}},
         {&EnemyEffect::BodyObj, &EnemyEffect::BubbleEffect, &EnemyEffect::Bubble}},
    };
    for (const Case& c : cases) {
        auto& missile = Actor<EnemyObj>(c.name);
        missile.LoadEnemyActor(Type::MissileFix, {30, 0, 0}, c.triggerIdx, 0.5f, &triggers);
        ASSERT_NE(missile.EnemyEffect, nullptr) << c.name;
        EnemyEffect& fx = *missile.EnemyEffect;
        // The copies are remembered here because the slots can no longer be reached through the
        // missile after its release.
        std::vector<engine::GameObject*> taken;
        for (const Placed& p : c.placed) {
            engine::GameObject* effect = fx.*p.slot;
            ASSERT_NE(effect, nullptr) << c.name;
            EXPECT_TRUE(HandedOut(effect)) << c.name;
            EXPECT_EQ(effect->transform().parent(), &missile.resourceObject->transform()) << c.name;
            EXPECT_FLOAT_EQ(effect->transform().localPosition().x, p.x) << c.name;
            EXPECT_FLOAT_EQ(effect->transform().localPosition().y, p.y) << c.name;
            EXPECT_FLOAT_EQ(effect->transform().localScale().x, p.scale) << c.name;
            taken.push_back(effect);
        }
        for (auto slot : c.none) EXPECT_EQ(fx.*slot, nullptr) << c.name;
        EXPECT_FALSE(Particles(fx.HitObj)->isEmitting()) << c.name << ": the hit waits";
        ASSERT_NE(fx.Collider, nullptr) << c.name;
        EXPECT_EQ(&fx.Collider->gameObject(), missile.resourceObject) << c.name << ": the look's own shape";
        // For the hurdle this is a real change, as SetUp made its capsule disabled; the missile's
        // was enabled from the start.
        EXPECT_TRUE(fx.Collider->enabled()) << c.name;
        EXPECT_TRUE(fx.Collider->isTrigger()) << c.name;

        engine::GameObject* hit = fx.HitObj;
        missile.SetState(EnemyObj::EnemyState::Hit);
        EXPECT_TRUE(Particles(hit)->isEmitting()) << c.name << ": the hit plays";
        // 30 steps are 0.6 seconds, just past the half second that a hit lasts when the look has
        // no animation.
        Step(30);
        EXPECT_EQ(missile.State, EnemyObj::EnemyState::Die) << c.name;
        for (engine::GameObject* effect : taken) EXPECT_FALSE(HandedOut(effect)) << c.name << ": back in the pool";
        EXPECT_EQ(missile.EnemyEffect, nullptr) << c.name;

        // The next missile of this look takes the same copies again.
        missile.gameObject().SetActive(true);
        missile.LoadEnemyActor(Type::MissileFix, {30, 0, 0}, c.triggerIdx, 0.5f, &triggers);
        ASSERT_NE(missile.EnemyEffect, nullptr) << c.name;
        // fx is still good to use here: the component sits on the pooled look, which outlives the
        // release, so the second load must find the same one instead of adding another.
        EXPECT_EQ(missile.EnemyEffect, &fx) << c.name << ": the look keeps its EffectPos";
        EXPECT_EQ(fx.HitObj, hit) << c.name << ": the same sparkle reused";
        // Releasing first hands the copies back to the pool before their actor is destroyed, so
        // the next case starts with nothing left out.
        missile.Release();
        engine.Destroy(missile.gameObject());
        Step(1);
    }
}

TEST_F(EnemyEffectTest, AHurdleWithAHitAnimationEndsWhenItHasPlayed) {
    engine::MemoryAssetSource assets;
    assets.Put("Anim/Hurdle.json", kHurdleController);
    engine::AnimatorControllerLoader controllers(&assets);
    auto controller = controllers.Load("Anim/Hurdle");
    ASSERT_TRUE(controller) << controller.error();
    // The animator goes onto the template before the actor is loaded, since the look is a copy
    // made from it and would not gain a component added later.
    templates["Prefab/Missile/Hurdle"]->FindChild("Body")->AddComponent<engine::Animator>().SetController(
        controller.value());
    auto& hurdle = Actor<EnemyObj>("hurdle");
    hurdle.LoadEnemyActor(Type::MissileFix, {30, 0, 0}, 0, 0.5f, &triggers);
    Step(1);
    engine::GameObject* hit = hurdle.EnemyEffect->HitObj;
    // Taken from the hurdle's own look and not from the template, whose animator is a different
    // one.
    auto* animator = hurdle.resourceObject->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    hurdle.SetState(EnemyObj::EnemyState::Hit);
    EXPECT_TRUE(Particles(hit)->isEmitting());
    // 0.7 seconds lies between the plain hit's 0.5 and the clip's 1.0, so a hurdle still in Hit
    // must be waiting for its animation.
    Step(35);
    EXPECT_TRUE(animator->IsInState("Hit"));
    EXPECT_EQ(hurdle.State, EnemyObj::EnemyState::Hit) << "still playing its hit at 0.7 s";
    // This brings the total to 1.3 seconds, past the end of the one-second clip.
    Step(30);
    EXPECT_EQ(hurdle.State, EnemyObj::EnemyState::Die) << "released once the hit has played";
    EXPECT_FALSE(HandedOut(hit));
}

TEST_F(EnemyEffectTest, TheEffectFollowsTheLooksNamedChildInPlaceOfABone) {
    auto& hurdle = Actor<EnemyObj>("hurdle");
    // Placed away from the origin so that a position left at zero cannot pass for a followed one.
    // The step after it gives the effect a frame in which to follow.
    hurdle.LoadEnemyActor(Type::MissileAuto, {30, 2, 0}, 0, 0.5f, &triggers);
    Step(1);
    const engine::Transform* light = hurdle.resourceObject->transform().Find("light");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(hurdle.EnemyEffect->BoneFollowr, light);
    EXPECT_FLOAT_EQ(hurdle.EnemyEffect->transform().position().x, light->position().x);
    EXPECT_FLOAT_EQ(hurdle.EnemyEffect->transform().position().y, light->position().y);
}

TEST_F(EnemyEffectTest, TheBigObstacleLetsThePlayerThroughAfterOneHit) {
    struct Case {
        const char* look;
        bool ownShape;  // the look has none, so the effect brings its own
    };
    // Both looks are loaded as type 13. Pufferfish has a capsule that must be used as it is; Plain
    // has none, so the capsule must sit on the effect's own object.
    for (const Case c : {Case{"Look/Pufferfish", false}, Case{"Look/Plain", true}}) {
        // Each case gets a fresh player, because the first one has already been hit. The trigger
        // circle from SetUp belongs to the earlier player and has to be added again, and the
        // recorded hits are cleared so that the check below sees this case's own.
        MakePlayer();
        player->gameObject().AddComponent<engine::CircleCollider2D>().SetIsTrigger(true);
        links.invincibility.clear();
        auto& big = Actor<EnemyObj>(c.look);
        const engine::Vector3 p = player->transform().position();
        big.LoadObstacleActor(13, {p.x - 1, 0, 0}, 0.5f, c.look);
        ASSERT_NE(big.EnemyEffect, nullptr) << c.look;
        engine::CapsuleCollider2D* shape = big.EnemyEffect->Collider;
        ASSERT_NE(shape, nullptr) << c.look;
        EXPECT_EQ(&shape->gameObject() == &big.EnemyEffect->gameObject(), c.ownShape) << c.look;
        if (c.ownShape) {
            EXPECT_EQ(shape->direction(), engine::CapsuleDirection2D::Vertical);
            EXPECT_FLOAT_EQ(shape->size().x, 3);
            EXPECT_FLOAT_EQ(shape->offset().y, 0.96f);
        }
        EXPECT_TRUE(shape->enabled()) << c.look;
        // The obstacle is loaded beside the player, checked, and then moved onto it by hand,
        // because a course that stands still never would.
        big.transform().SetPosition(p);
        Step(3);
        EXPECT_FALSE(links.invincibility.empty()) << c.look << ": the touch hits";
        // The obstacle remains in place after the touch; what lets the player through is that its
        // shape no longer collides.
        EXPECT_FALSE(shape->enabled()) << c.look << ": then the shape is off";
        big.Release();
        EXPECT_EQ(big.EnemyEffect, nullptr);
        engine.Destroy(big.gameObject());
        Step(1);
    }
}

TEST_F(EnemyEffectTest, ObstaclesSwitchTheirLooksShapeOnAndTheGoalKeepsItAsMade) {
    auto& rock = Actor<EnemyObj>("rock");
    rock.LoadObstacleActor(3, {30, 0, 0}, 0.5f, "Look/ShapeOff");
    ASSERT_NE(rock.Collider, nullptr);
    EXPECT_EQ(&rock.Collider->gameObject(), rock.resourceObject);
    EXPECT_TRUE(rock.Collider->enabled());
    EXPECT_EQ(rock.EnemyEffect, nullptr) << "plain obstacles carry no effect";
    auto& goal = Actor<EnemyObj>("goal");
    // The goal is given no look path; it finds Prefab/Obstacle/Obstacle_Goal by itself, the
    // template whose capsule SetUp switched off.
    goal.LoadGoalObstacleActor({30, 0, 0});
    ASSERT_NE(goal.Collider, nullptr);
    EXPECT_FALSE(goal.Collider->enabled());
}

TEST_F(EnemyEffectTest, AnItemSwimsInItsBubbleUntilTaken) {
    Item(52, {});
    auto& item = Actor<ItemObj>("item");
    const engine::Vector3 p = player->transform().position();
    item.LoadItemActor(52, {p.x - 0.25f, p.y + 0.25f, 0}, 0.5f, 0, "Look/Item");
    ASSERT_NE(item.EnemyEffect, nullptr);
    engine::GameObject* bubble = item.EnemyEffect->Bubble;
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(HandedOut(bubble));
    EXPECT_FLOAT_EQ(bubble->transform().localScale().x, 1.8f);
    // Unlike a coin, which lingers for its sparkle, the item is taken and released within these
    // three steps.
    Step(3);
    EXPECT_EQ(item.MoveState, ItemObj::kReleased);
    EXPECT_FALSE(HandedOut(bubble)) << "the bubble goes back with the item";
}

// The shipped effect templates build and draw art that exists; the ones that mark a moment
// (a hit, a collection) wait to be played and end by themselves; none draws from the run's
// generator, so the course is the same with or without them.
TEST(EffectTemplatesTest, EveryEffectTheActorsTakeBuildsFromTheContent) {
    // The variable is tested before it becomes a string, since building a std::string from null is
    // undefined. Without it the content folder is looked up from the working directory.
    const std::string source = std::getenv("ZULI_SOURCE_DIR") ? std::getenv("ZULI_SOURCE_DIR") : ".";
    engine::FolderAssetSource assets(source + "/content");
    engine::AnimatorControllerLoader controllers(&assets);
    engine::ComponentRegistry registry;
    // Both sets of components are registered before the first load, because a template can be
    // built only from types the registry knows.
    engine::RegisterEngineComponents(registry, controllers);
    RegisterFrameComponents(registry);
    engine::TemplateLoader loader(registry, &assets);
    engine::Engine engine;
    struct Case {
        const char* path;
        bool particles, waits;
    };
    // The second flag marks effects that must neither start by themselves nor loop; the third kind
    // of row, Bubble, has no particles and is checked for its sprite instead.
    const Case cases[] = {
        {"Prefab/Effect/Coin_S", true, true},      {"Prefab/Effect/hit01", true, true},
        {"Prefab/Effect/enemy_body", true, false}, {"Prefab/Effect/enemy_bubble01", true, false},
        {"Prefab/Effect/CoinParty", true, false},  {"Prefab/Effect/Bubble", false, false},
    };
    for (const Case& c : cases) {
        // Seeding again for each template keeps the comparison below independent of the numbers
        // drawn for the one before.
        engine.random().Seed(5);
        auto made = loader.Instantiate(engine, c.path);
        ASSERT_TRUE(made) << c.path << ": " << made.error();
        engine::GameObject& effect = *made.value();
        engine.Step(0.02f);
        // A second generator with the same seed gives the value that comes first when nothing has
        // been drawn. A single draw while building or stepping the effect would move the engine's
        // generator on and the two would differ.
        engine::Random untouched(5);
        EXPECT_EQ(engine.random().NextUInt(), untouched.NextUInt()) << c.path << ": a look never shifts the run's draws";
        if (c.particles) {
            const auto* p = effect.GetComponentInChildren<engine::ParticleSystem>(true);
            ASSERT_NE(p, nullptr) << c.path;
            EXPECT_TRUE(assets.Exists(p->sprite)) << c.path << " draws " << p->sprite;
            if (c.waits) {
                EXPECT_FALSE(p->playOnAwake) << c.path;
                EXPECT_FALSE(p->loop) << c.path;
            }
        } else {
            const auto* s = effect.GetComponentInChildren<engine::SpriteRenderer>(true);
            ASSERT_NE(s, nullptr) << c.path;
            EXPECT_TRUE(assets.Exists(s->sprite())) << c.path << " draws " << s->sprite();
        }
        engine.Destroy(effect);
    }
}

}  // namespace
}  // namespace player_test
