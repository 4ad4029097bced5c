/*
 * Drives an Animator through small scripted timelines and checks the state it is in and the sprite
 * path it hands out. The tests share the fixture's animator, its object and a sprite probe that
 * keeps the paths it was given; parameters or Play choose a state, Frame moves time on, and the
 * assertions read the result. Timing is counted in Frame calls: four make one pass of Swim and two
 * make one pass of Hit or Die. Because state carries over within a test, the order of its steps
 * matters.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/engine/anim/AnimatorFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

TEST_F(AnimatorTest, DefaultStateLoopsItsFramesInTheCurrentSkin) {
    EXPECT_EQ(State(), "Swim");
    EXPECT_EQ(sprite->last(), "Zuli/Default/swim_1");
    const char* expected[] = {"swim_2", "swim_3", "swim_4", "swim_1", "swim_2"};
    // Five steps over a four-frame loop pass the wrap from swim_4 to swim_1. Normalized time is
    // not wrapped with the picture: 5 / 4 gives the 1.25 expected below.
    for (const char* frame : expected) {
        Frame();
        EXPECT_EQ(sprite->last(), std::string("Zuli/Default/") + frame);
    }
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().loop);

    ASSERT_TRUE(animator->SetSkin("Gold"));
    EXPECT_EQ(sprite->last(), "Zuli/Gold/swim_2");  // the look changes at once, the frame stays
    EXPECT_FALSE(animator->SetSkin("Silver"));
    EXPECT_EQ(animator->skin(), "Gold");
    Frame();
    EXPECT_EQ(sprite->last(), "Zuli/Gold/swim_3");
}

TEST_F(AnimatorTest, TriggerFiresOnceAndOneShotReturnsAtExitTime) {
    EXPECT_TRUE(animator->SetTrigger("Hit"));
    // The frame that takes the trigger only enters Hit at its first picture. Hit's own time starts
    // with the next frame, so its two pictures need three Frame calls before Swim is back.
    Frame();
    EXPECT_EQ(State(), "Hit");
    EXPECT_EQ(sprite->last(), "Zuli/Default/hit_1");
    Frame();
    EXPECT_EQ(State(), "Hit");  // used up: no restart
    EXPECT_EQ(sprite->last(), "Zuli/Default/hit_2");
    Frame();
    EXPECT_EQ(State(), "Swim");  // normalized time 1 reached
    EXPECT_EQ(sprite->last(), "Zuli/Default/swim_1");

    // Set and cleared before a frame: nothing happens.
    animator->SetTrigger(Animator::StringToHash("Hit"));
    animator->ResetTrigger("Hit");
    Frame();
    EXPECT_EQ(State(), "Swim");
}

TEST_F(AnimatorTest, OneShotHoldsItsLastFrameAndReportsTheEndOnce) {
    std::vector<std::string> finished;
    animator->AddStateFinishedListener([&](Animator&, std::string_view s) { finished.emplace_back(s); });
    ASSERT_TRUE(animator->Play("Die"));
    // Six frames are three passes of the two-frame Die. The picture stays on die_2 and the
    // listener hears one end, yet normalized time runs on to 6 / 2 = 3.
    Frame(6);
    EXPECT_EQ(sprite->last(), "Zuli/Default/die_2");
    EXPECT_EQ(finished, std::vector<std::string>{"Die"});
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 3.0f);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo().loop);

    // A looping state never finishes.
    animator->Play("Swim");
    Frame(8);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_FALSE(animator->Play("Nowhere"));
}

TEST_F(AnimatorTest, ListenerChoosingTheNextStateWinsOverExitTimeAndCanLeave) {
    int calls = 0;
    // Hit would go back to Swim by itself at its exit time. The listener runs before that choice
    // is made, so its Play("Die") decides the state, and the one call shows that Die has not ended
    // yet.
    const int id = animator->AddStateFinishedListener([&](Animator& a, std::string_view s) {
        ++calls;
        if (s == "Hit") a.Play("Die");
    });
    animator->SetTrigger("Hit");
    Frame(3);
    EXPECT_EQ(State(), "Die");
    EXPECT_EQ(calls, 1);
    animator->RemoveStateFinishedListener(id);
    // Die needs two frames to end, so three would have raised the count to 2 had the listener
    // still been registered.
    Frame(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, ConditionsOnBoolsFloatsAndIntsAllMustHold) {
    animator->SetBool("Grounded", true);
    animator->SetFloat("Speed", 0.5f);
    Frame();
    EXPECT_EQ(State(), "Swim");
    // Grounded has held since the start, so Speed was the condition keeping Swim. Level does the
    // same on the way back: 1 is not enough to leave Rest and 2 is.
    animator->SetFloat("Speed", 0);
    Frame();
    EXPECT_EQ(State(), "Rest");
    animator->SetInteger("Level", 1);
    Frame();
    EXPECT_EQ(State(), "Rest");
    animator->SetInteger("Level", 2);
    Frame();
    EXPECT_EQ(State(), "Swim");
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_EQ(animator->GetInteger("Level"), 2);

    // Unknown names and wrong types are refused.
    EXPECT_FALSE(animator->SetTrigger("Grounded"));
    EXPECT_FALSE(animator->SetBool("Hit", true));
    EXPECT_FALSE(animator->SetFloat("Missing", 1));
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsEverythingUnlessOnUnscaledTime) {
    Frame();
    engine.time().SetTimeScale(0);
    // The trigger is set while time stands still and is not lost: four frozen frames leave it
    // pending, and the first frame on unscaled time uses it.
    animator->SetTrigger("Hit");
    Frame(4);
    EXPECT_EQ(State(), "Swim");
    EXPECT_EQ(sprite->last(), "Zuli/Default/swim_2");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);

    animator->SetUseUnscaledTime(true);
    Frame();
    EXPECT_EQ(State(), "Hit");
    animator->SetUseUnscaledTime(false);

    engine.time().SetTimeScale(1);
    // Hit was entered one frame ago and stands at time 0. At speed 2 one frame covers its whole
    // length, so it ends at once instead of after two frames.
    animator->SetSpeed(2);  // both hit frames in one quarter second
    Frame();
    EXPECT_EQ(State(), "Swim");
}

TEST_F(AnimatorTest, CurvesMoveThePoseOnTopOfOtherMovementAndLetGo) {
    look->transform().SetLocalPosition({3, 10, 0});
    Frame();
    EXPECT_FLOAT_EQ(look->transform().localPosition().y, 10.5f);
    // Something else moves the look meanwhile; the bob rides on top of it.
    look->transform().SetLocalPosition(look->transform().localPosition() + Vector3(1, 10, 0));
    // The look was moved from (3, 10.5) to (4, 20.5), of which 0.5 is bob. The animator takes out
    // its own last offset before adding the new one: 20 + 1.0 = 21. Adding without taking out
    // would give 21.5.
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(look->transform().localPosition().y, 21.0f);
    EXPECT_FLOAT_EQ(look->transform().localPosition().x, 4.0f);

    look->transform().SetLocalScale({2, 2, 1});
    animator->Play("Rest");  // squash: no bob, scale and turn instead
    // Play applies the new state at once, without a frame: the bob of 1.0 is taken back and the
    // base height of 20 remains.
    EXPECT_FLOAT_EQ(look->transform().localPosition().y, 20.0f);
    Frame(2);
    EXPECT_FLOAT_EQ(look->transform().localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(look->transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(look->transform().localEulerAngles().z, 90.0f);

    look->SetActive(false);  // switched off: the look's own pose comes back
    EXPECT_FLOAT_EQ(look->transform().localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(look->transform().localEulerAngles().z, 0.0f);
}

TEST_F(AnimatorTest, ReenabledOrCopiedItStartsOverFromTheDefaultState) {
    animator->SetBool("Grounded", true);
    animator->Play("Die");
    // Switching off and on drops both the playing state and the parameter values, so Grounded is
    // false again without anyone clearing it.
    look->SetActive(false);
    look->SetActive(true);
    EXPECT_EQ(State(), "Swim");
    EXPECT_FALSE(animator->GetBool("Grounded"));

    animator->SetSkin("Gold");
    animator->Play("Die");
    // The copy is taken while the source plays Die in the Gold skin. The skin travels with it but
    // the playing state does not, and the source goes on in Die undisturbed.
    GameObject& copy = engine.Instantiate(*look);
    Animator* copied = copy.GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetCurrentAnimatorStateInfo().name, "Swim");
    EXPECT_EQ(copied->skin(), "Gold");
    EXPECT_EQ(copy.GetComponent<SpriteProbe>()->last(), "Zuli/Gold/swim_1");
    EXPECT_EQ(State(), "Die");
}

TEST_F(AnimatorTest, SpriteSetterTakesThePlaceOfATarget) {
    std::string shown;
    animator->SetSpriteSetter([&](const std::string& path) { shown = path; });
    EXPECT_EQ(shown, "Zuli/Default/swim_1");
    // The setter has already been given the current picture on registration. The probe's count is
    // taken afterwards, so an unchanged count shows that the next picture went to the setter
    // alone.
    const size_t before = sprite->shown.size();
    Frame();
    EXPECT_EQ(shown, "Zuli/Default/swim_2");
    EXPECT_EQ(sprite->shown.size(), before);
}

}  // namespace

namespace {

TEST_F(AnimatorTest, DrivesASpriteRendererBelowItWhenThereIsNoTarget) {
    GameObject& actor = engine.CreateGameObject("actor");
    GameObject& body = engine.CreateGameObject("body", &actor);
    auto& renderer = body.AddComponent<SpriteRenderer>();
    auto& a = actor.AddComponent<Animator>();
    // Setting a controller on a live object shows the first picture immediately, here on a
    // renderer found on a child object.
    a.SetController(controller);
    EXPECT_EQ(renderer.sprite(), "Zuli/Default/swim_1");
    Frame();
    EXPECT_EQ(renderer.sprite(), "Zuli/Default/swim_2");

    // The look is swapped for another: the next frame goes to the new sprite.
    engine.Destroy(body);
    GameObject& other = engine.CreateGameObject("other", &actor);
    auto& replacement = other.AddComponent<SpriteRenderer>();
    Frame();
    EXPECT_EQ(replacement.sprite(), "Zuli/Default/swim_3");
}

TEST_F(AnimatorTest, ListenerMaySwapTheController) {
    // The controller is replaced from inside the callback that reports the end of one of its own
    // states, so Advance must cope with its controller changing before the callback returns.
    animator->AddStateFinishedListener([this](Animator& a, std::string_view) { a.SetController(controller); });
    look->SetActive(false);  // not live: the new controller waits for the next enable
    animator->Play("Die");
    animator->Advance(1);
    EXPECT_EQ(State(), "");
    look->SetActive(true);
    EXPECT_EQ(State(), "Swim");
}

}  // namespace
