/*
 * Ends trigger contacts by disabling, deactivating or destroying one side, from outside or within
 * a contact callback, and checks that enters and exits stay in balance. The table kEndCases names
 * the acts, Apply carries one out and SwitchOn undoes it, while Build sets up a body already
 * resting inside a trigger. Between steps an end is reported at once; inside a callback, objects
 * must outlive the call that destroys them. Where a pair is gone, contactCount must be back at 0,
 * so that no record of it stays behind. The last tests check that copies made with Instantiate
 * have contacts of their own.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using ContactLifetimeTest = PhysicsTest;

// What a callback or the game does to one side of a lasting trigger contact.
enum class Act {
    DisableCollider,
    DeactivateObject,
    DeactivateParent,
    DestroyObject,
    DestroyCollider,
    DisableBody,
    DestroyBody
};

// The object needs a parent for DeactivateParent and a Rigidbody2D for the two body acts, which
// the table therefore uses on the body's side alone. After DestroyObject the caller must treat g
// as gone.
void Apply(Act act, GameObject& g) {
    Engine& e = g.engine();
    switch (act) {
        case Act::DisableCollider: g.GetComponent<Collider2D>()->SetEnabled(false); break;
        case Act::DeactivateObject: g.SetActive(false); break;
        case Act::DeactivateParent: g.transform().parent()->gameObject().SetActive(false); break;
        case Act::DestroyObject: e.Destroy(g); break;
        case Act::DestroyCollider: e.Destroy(*g.GetComponent<Collider2D>()); break;
        case Act::DisableBody: g.GetComponent<Rigidbody2D>()->SetEnabled(false); break;
        case Act::DestroyBody: e.Destroy(*g.GetComponent<Rigidbody2D>()); break;
    }
}

// Undoes every act that leaves something to switch back on.
void SwitchOn(GameObject& g) {
    // Switches everything on without asking what was off, so one function serves each act. The
    // collider must still exist, which is one reason why the test skips the destroying acts.
    g.GetComponent<Collider2D>()->SetEnabled(true);
    if (auto* rb = g.GetComponent<Rigidbody2D>()) rb->SetEnabled(true);
    g.SetActive(true);
    g.transform().parent()->gameObject().SetActive(true);
}

struct EndCase {
    const char* name;
    Act act;
    bool onBody;            // the act is on the body's side, else on the trigger's
    bool ownSideHearsExit;  // its object is still active, so its other components hear it
};

const EndCase kEndCases[] = {
    {"trigger's collider disabled", Act::DisableCollider, false, true},
    {"trigger deactivated", Act::DeactivateObject, false, false},
    {"trigger's parent deactivated", Act::DeactivateParent, false, false},
    {"trigger destroyed", Act::DestroyObject, false, false},
    {"trigger's collider destroyed", Act::DestroyCollider, false, true},
    {"body's collider disabled", Act::DisableCollider, true, true},
    {"body deactivated", Act::DeactivateObject, true, false},
    {"body's parent deactivated", Act::DeactivateParent, true, false},
    {"body destroyed", Act::DestroyObject, true, false},
    // Its collider stays, on a static body of its own, which a static trigger never meets.
    {"body's Rigidbody2D disabled", Act::DisableBody, true, true},
    {"body's Rigidbody2D destroyed", Act::DestroyBody, true, true},
};

// A dynamic body resting inside a trigger, each on a child of a holder.
struct Scene {
    GameObject* body;
    GameObject* trigger;
};

Scene Build(Engine& engine) {
    // Each side has a holder of its own, so that deactivating one parent leaves the other side
    // active.
    GameObject& trigger = engine.CreateGameObject("trigger", &engine.CreateGameObject("holder"));
    trigger.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    trigger.AddComponent<ContactLog>();
    GameObject& body = engine.CreateGameObject("body", &engine.CreateGameObject("swimmer"));
    // Without gravity the body stays in the trigger, so a contact can end only through what the
    // test does.
    body.AddComponent<Rigidbody2D>().SetGravityScale(0);
    body.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    body.AddComponent<ContactLog>();
    return {&body, &trigger};
}

TEST_F(ContactLifetimeTest, EndingOneSideGivesTheOtherAnExitAndThenSilence) {
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(c.name);
        Engine local;
        const Scene s = Build(local);
        GameObject& own = c.onBody ? *s.body : *s.trigger;
        GameObject& other = c.onBody ? *s.trigger : *s.body;
        // Found before the act, while both objects are active. Destroying an object takes its log
        // along, so ownLog is not read after DestroyObject.
        ContactLog& otherLog = LogOf(other);
        ContactLog& ownLog = LogOf(own);
        local.Step(kStep);
        ASSERT_EQ(otherLog.triggerEnter, 1);

        Apply(c.act, own);
        EXPECT_EQ(otherLog.triggerExit, 1) << "outside a walk the change is immediate";
        if (c.act != Act::DestroyObject) {
            EXPECT_EQ(ownLog.triggerExit, c.ownSideHearsExit ? 1 : 0);
        }
        // Ten more steps must bring neither a second exit nor a new enter. Stay is 0 because the
        // first step gave just the enter, and the pair was gone before the next.
        for (int i = 0; i < 10; ++i) local.Step(kStep);
        EXPECT_EQ(otherLog.triggerExit, 1);
        EXPECT_EQ(otherLog.triggerEnter, 1);
        EXPECT_EQ(otherLog.triggerStay, 0);
        EXPECT_EQ(local.physics().contactCount(), 0);
    }
}

TEST_F(ContactLifetimeTest, SwitchedBackOnTheContactBeginsAgain) {
    for (const EndCase& c : kEndCases) {
        if (c.act == Act::DestroyObject || c.act == Act::DestroyCollider || c.act == Act::DestroyBody) continue;
        SCOPED_TRACE(c.name);
        Engine local;
        const Scene s = Build(local);
        GameObject& own = c.onBody ? *s.body : *s.trigger;
        local.Step(kStep);
        Apply(c.act, own);
        // A step with the side switched off, so that the second enter comes from a contact that
        // had truly ended.
        local.Step(kStep);
        SwitchOn(own);
        local.Step(kStep);
        EXPECT_EQ(LogOf(*s.body).triggerEnter, 2);
        EXPECT_EQ(LogOf(*s.trigger).triggerEnter, 2);
    }
}

// A body swimming through a row of three triggers that end themselves when touched, as
// collected coins do.
TEST_F(ContactLifetimeTest, TriggerEndingItselfInsideItsOwnEnterGivesTheBodyAnExit) {
    // The acts run from the coin's own enter call, while the physics is still handing out
    // contacts, so the coin and its collider must stay valid until that call returns.
    for (const EndCase& c : kEndCases) {
        if (c.onBody) continue;
        SCOPED_TRACE(c.name);
        Engine local;
        GameObject& swimmer = local.CreateGameObject("swimmer");
        swimmer.transform().SetPosition({-2, 0, 0});
        auto& rb = swimmer.AddComponent<Rigidbody2D>();
        rb.SetGravityScale(0);
        rb.SetVelocity({5, 0});
        swimmer.AddComponent<CapsuleCollider2D>();
        auto& swimmerLog = swimmer.AddComponent<ContactLog>();
        std::vector<GameObject*> coins;
        for (int i = 0; i < 3; ++i) {
            // One holder per coin, or deactivating the parent of the first coin would take the
            // others with it.
            GameObject& holder = local.CreateGameObject("row");
            GameObject& coin = local.CreateGameObject("coin", &holder);
            coin.transform().SetPosition({static_cast<float>(i), 0, 0});
            coin.AddComponent<CircleCollider2D>().SetIsTrigger(true);
            auto& log = coin.AddComponent<ContactLog>();
            const Act act = c.act;
            // coin is a reference, so the capture leads to the engine's object and stays good
            // after this turn of the loop.
            log.onEnter = [&coin, act](Collider2D&) { Apply(act, coin); };
            coins.push_back(&coin);
        }
        // Fifty steps at 5 carry the swimmer 5 units, from -2 to 3, past the coins at 0, 1 and 2.
        for (int i = 0; i < 50; ++i) local.Step(kStep);
        EXPECT_EQ(swimmerLog.triggerEnter, 3);
        EXPECT_EQ(swimmerLog.triggerExit, 3);
        EXPECT_EQ(swimmerLog.triggerStay, 0) << "each coin went in the step it was touched";
        if (c.act != Act::DestroyObject) {
            for (GameObject* coin : coins) {
                EXPECT_EQ(LogOf(*coin).triggerEnter, 1);
                EXPECT_EQ(LogOf(*coin).triggerExit, c.ownSideHearsExit ? 1 : 0);
            }
        }
        EXPECT_EQ(local.physics().contactCount(), 0);
    }
}

TEST_F(ContactLifetimeTest, BodyDestroyingWhatItTouchesAndItselfInOneCallback) {
    GameObject& floor = StaticBox("floor", {0, 0}, false, {10, 1});
    GameObject& ball = BoxBody("ball", {0, 2}, RigidbodyType2D::Dynamic, false, {1, 1}, 1);
    // Spans y 0 to 3 around the ball from the start, so the ball has a second contact open when it
    // destroys itself. Both being static, bystander and floor do not meet.
    GameObject& bystander = BoxBody("bystander", {0.5f, 1.5f}, RigidbodyType2D::Static, true, {3, 3});
    LogOf(ball).onEnter = [&](Collider2D& other) {
        // The ball also enters the bystander, and that call must not set off the destruction.
        if (&other.gameObject() != &floor) return;
        engine.Destroy(other.gameObject());
        // Destroys the object whose callback is running, so the engine has to put off the freeing
        // until this call is over.
        engine.Destroy(ball);
    };
    Step(60);
    EXPECT_EQ(engine.Find("floor"), nullptr);
    EXPECT_EQ(engine.Find("ball"), nullptr);
    EXPECT_EQ(LogOf(bystander).triggerEnter, 1);
    EXPECT_EQ(LogOf(bystander).triggerExit, 1);
    EXPECT_EQ(engine.physics().contactCount(), 0);
    EXPECT_EQ(engine.physics().bodyCount(), 1);
}

// Switching a body or a collider by hand, outside any walk, calls the exits at once; what
// those calls change must wait until the physics is done with the objects.
TEST_F(ContactLifetimeTest, ExitCallsMadeByHandMayDestroyOrSwitchEitherSide) {
    using Change = void (*)(GameObject& body, GameObject& trigger);
    struct Case {
        const char* name;
        Change end;
        Change react;  // in the body's exit call
        bool bodyLeft, triggerLeft;
    };
    const Change simulatedOff = [](GameObject& b, GameObject&) { b.GetComponent<Rigidbody2D>()->SetSimulated(false); };
    const Change triggerToSolid = [](GameObject&, GameObject& t) { t.GetComponent<Collider2D>()->SetIsTrigger(false); };
    const Change destroyBody = [](GameObject& b, GameObject&) { b.engine().Destroy(b); };
    const Change destroyTrigger = [](GameObject&, GameObject& t) { t.engine().Destroy(t); };
    const Change destroyBoth = [](GameObject& b, GameObject& t) {
        b.engine().Destroy(t);
        b.engine().Destroy(b);
    };
    const Change simulateAgain = [](GameObject& b, GameObject&) { b.GetComponent<Rigidbody2D>()->SetSimulated(true); };
    const Change triggerAgain = [](GameObject&, GameObject& t) { t.GetComponent<Collider2D>()->SetIsTrigger(true); };
    const Case cases[] = {
        {"simulation off, body destroyed", simulatedOff, destroyBody, false, true},
        {"simulation off, trigger destroyed", simulatedOff, destroyTrigger, true, false},
        {"simulation off, both destroyed", simulatedOff, destroyBoth, false, false},
        {"simulation off, back on", simulatedOff, simulateAgain, true, true},
        {"trigger made solid, body destroyed", triggerToSolid, destroyBody, false, true},
        {"trigger made solid, trigger destroyed", triggerToSolid, destroyTrigger, true, false},
        {"trigger made solid, made trigger again", triggerToSolid, triggerAgain, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine local;
        const Scene s = Build(local);
        GameObject& body = *s.body;
        GameObject& trigger = *s.trigger;
        local.Step(kStep);
        ASSERT_EQ(LogOf(body).triggerEnter, 1);
        int exits = 0;
        LogOf(body).onExit = [&, react = c.react](Collider2D&) {
            // Reacts to the first exit alone, so that an exit caused by the reaction shows in the
            // count and does not start it again.
            if (++exits == 1) react(body, trigger);
        };
        c.end(body, trigger);
        EXPECT_EQ(exits, 1);
        // Asked by name, as body and trigger may refer to destroyed objects by now.
        EXPECT_EQ(local.Find("body") != nullptr, c.bodyLeft);
        EXPECT_EQ(local.Find("trigger") != nullptr, c.triggerLeft);
        local.Step(kStep);
        // Both sides are left just in the cases that switch back on, and the change made inside
        // the exit call must outlast the switch-off around it.
        if (c.bodyLeft && c.triggerLeft) {
            EXPECT_EQ(LogOf(body).triggerEnter, 2) << "switched back: the contact begins anew";
        } else {
            EXPECT_EQ(local.physics().contactCount(), 0);
        }
    }
}

TEST_F(ContactLifetimeTest, EngineTornDownWithLastingContactsEndsQuietly) {
    auto local = std::make_unique<Engine>();
    const Scene s = Build(*local);
    local->Step(kStep);
    int exitsHeard = 0;
    LogOf(*s.body).onExit = [&](Collider2D&) { ++exitsHeard; };
    // Done by hand while exitsHeard still exists, as the callback may write to it during teardown.
    // Whether the exit is heard is left open, but not twice.
    local.reset();
    EXPECT_LE(exitsHeard, 1);
}

// The two sides of a pair hear its enter one after the other; when the first one's call ends
// the pair, the second hears neither the enter nor the exit, so every side's calls balance.
TEST_F(ContactLifetimeTest, PairEndedInsideAnEnterCallLeavesEverySideBalanced) {
    struct Case {
        bool triggerFirst;  // made first, so told first
        bool triggerActs;   // else the body switches itself off
        int untoldEnters;   // what the side that did not act hears
    };
    // In the first case the trigger is told first and ends the pair, so the body hears 0. In the
    // second the body ends it, when the trigger has already heard its enter and so gets an exit
    // too, 1 each. The last two cases mirror this with the body told first.
    const Case cases[] = {{true, true, 0}, {true, false, 1}, {false, false, 0}, {false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.triggerFirst << c.triggerActs);
        Engine local;
        GameObject* trigger = nullptr;
        GameObject* body = nullptr;
        const auto makeTrigger = [&] {
            trigger = &local.CreateGameObject("trigger");
            trigger->AddComponent<BoxCollider2D>().SetIsTrigger(true);
            trigger->AddComponent<ContactLog>();
        };
        const auto makeBody = [&] {
            body = &local.CreateGameObject("body");
            body->AddComponent<Rigidbody2D>().SetGravityScale(0);
            body->AddComponent<CircleCollider2D>();
            body->AddComponent<ContactLog>();
        };
        if (c.triggerFirst) {
            makeTrigger();
            makeBody();
        } else {
            makeBody();
            makeTrigger();
        }
        GameObject& actor = c.triggerActs ? *trigger : *body;
        GameObject& other = c.triggerActs ? *body : *trigger;
        // Whichever side acts, it is the body's simulation that goes off, so the cases differ just
        // in who is told first and who ends the pair.
        LogOf(actor).onEnter = [rb = body->GetComponent<Rigidbody2D>()](Collider2D&) { rb->SetSimulated(false); };
        local.Step(kStep);
        EXPECT_EQ(LogOf(actor).triggerEnter, 1);
        EXPECT_EQ(LogOf(actor).triggerExit, 1);
        EXPECT_EQ(LogOf(other).triggerEnter, c.untoldEnters);
        EXPECT_EQ(LogOf(other).triggerExit, c.untoldEnters);
        EXPECT_EQ(local.physics().contactCount(), 0);
    }
}

// The enter goes to the trigger, then to the components on look, then to the actor that holds the
// Rigidbody2D. The first log on look ends the pair, so the trigger and that log get an enter and
// an exit, while lateSibling and the actor must hear no enter.
TEST_F(ContactLifetimeTest, PairEndedByAChildColliderBeforeItsBodyHeardLeavesTheBodyUntouched) {
    GameObject& trigger = StaticBox("trigger", {0, 0}, true);
    GameObject& actor = Object("actor", {0, 0});
    auto& rb = actor.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    actor.AddComponent<ContactLog>();
    GameObject& look = engine.CreateGameObject("look", &actor);
    look.AddComponent<CircleCollider2D>();
    auto& lookLog = look.AddComponent<ContactLog>();
    auto& lateSibling = look.AddComponent<ContactLog>();
    lookLog.onEnter = [&rb](Collider2D&) { rb.SetSimulated(false); };
    Step();
    EXPECT_EQ(lookLog.triggerEnter, 1);
    EXPECT_EQ(lookLog.triggerExit, 1);
    EXPECT_EQ(lateSibling.triggerEnter, 0) << "no enter after the exit";
    EXPECT_EQ(LogOf(actor).triggerEnter, 0);
    EXPECT_EQ(LogOf(actor).triggerExit, 0);
    EXPECT_EQ(LogOf(trigger).triggerEnter, 1) << "told first";
    EXPECT_EQ(LogOf(trigger).triggerExit, 1);
}

// --- Copies ----------------------------------------------------------------------------------

TEST_F(ContactLifetimeTest, ClonedTreeHasItsOwnBodyAndCollidesLikeTheOriginal) {
    GameObject& floor = StaticBox("floor", {0, 0}, false, {20, 1});
    GameObject& actor = Object("actor", {-3, 2});
    auto& rb = actor.AddComponent<Rigidbody2D>();
    rb.SetMass(3);
    rb.SetVelocity({0, 1});
    GameObject& look = engine.CreateGameObject("look", &actor);
    auto& capsule = look.AddComponent<CapsuleCollider2D>();
    capsule.SetSize({0.5f, 1.5f});
    capsule.SetOffset({0, 0.1f});
    look.AddComponent<ContactLog>();

    GameObject& copy = engine.Instantiate(actor);
    copy.transform().SetPosition({3, 2, 0});
    auto& copyBody = *copy.GetComponent<Rigidbody2D>();
    auto& copyShape = *copy.GetComponentInChildren<CapsuleCollider2D>();
    EXPECT_NE(&copyBody, &rb);
    // The copied capsule must attach to the copied body, though it was made from one attached to
    // rb.
    EXPECT_EQ(copyShape.attachedRigidbody(), &copyBody);
    EXPECT_EQ(copyBody.mass(), 3);
    EXPECT_EQ(copyBody.velocity().y, 1) << "a copy moves on as the original moved";
    EXPECT_EQ(copyShape.size().y, 1.5f);
    // Floor, actor and copy: a static body left over from building the copied collider would make
    // it 4.
    EXPECT_EQ(engine.physics().bodyCount(), 3);

    Step(80);
    for (GameObject* g : {&actor, &copy}) {
        SCOPED_TRACE(g->name());
        const auto& log = *g->GetComponentInChildren<ContactLog>();
        EXPECT_EQ(log.collisionEnter, 1);
        EXPECT_EQ(log.last, floor.GetComponent<Collider2D>());
    }
    // Both fell from y = 2 with the same upward speed of 1, so their paths must agree in height.
    EXPECT_NEAR(copy.transform().position().y, actor.transform().position().y, 1e-4f);
    EXPECT_NEAR(copy.transform().position().x, 3, 1e-3f);
    EXPECT_EQ(LogOf(floor).collisionEnter, 2);
}

TEST_F(ContactLifetimeTest, InactiveOriginalGivesACopyThatJoinsWhenActivated) {
    GameObject& trigger = StaticBox("trigger", {0, 0}, true, {2, 2});
    GameObject& original = BoxBody("pooled", {0, 0}, RigidbodyType2D::Dynamic);
    original.SetActive(false);
    // The copy is inactive as well, so the step below brings the trigger no enter from either.
    GameObject& copy = engine.Instantiate(original);
    Step();
    EXPECT_EQ(LogOf(trigger).triggerEnter, 0);
    copy.SetActive(true);
    Step();
    EXPECT_EQ(LogOf(trigger).triggerEnter, 1);
    EXPECT_EQ(LogOf(copy).triggerEnter, 1);
    EXPECT_EQ(LogOf(original).triggerEnter, 0);
}

}  // namespace
}  // namespace physics_test
