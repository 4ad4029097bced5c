/*
 * Shows short notes over the course and checks their text, colour, motion, placement and reuse.
 * SetHeadUp and SetHeadUpText convert a world position to canvas units, take the first hidden note
 * from HeadUPList or add a new one, and switch on the part that fits the type. A note hides itself
 * when its animation ends, which makes it free again. Note that HeadUPList is the list of notes,
 * while HeadUpList, one letter different, is the object they hang under.
 */
#include <gtest/gtest.h>

#include "game/actors/PlayerObj.h"
#include "game/run/HeadUp.h"
#include "tests/game/hud/HudFixture.h"

namespace zuli::hudtest {
namespace {

using HeadUpTest = HudFixture;

// Passes null through, so callers can ASSERT on the result whether the object or its component is
// absent.
HeadUp* Note(engine::GameObject* object) { return object ? object->GetComponent<HeadUp>() : nullptr; }

TEST_F(HeadUpTest, WorldPositionsBecomeCanvasPositionsFromTheMiddle) {
    GameScreen& s = Screen();
    struct Case {
        engine::Vector3 world;
        engine::Vector2 canvas;
    };
    // World units are multiplied by 100 and measured from the centre: (6.4, 3.6) gives (640, 360),
    // the upper right corner of a 1280 x 720 screen.
    const Case cases[] = {{{0, 0, 0}, {0, 0}}, {{6.4f, 3.6f, 0}, {640, 360}}, {{-3.2f, -1.8f, 0}, {-320, -180}}};
    for (const Case& c : cases) {
        const engine::Vector2 p = s.WorldToCanvas(c.world);
        EXPECT_NEAR(p.x, c.canvas.x, 0.01f) << c.world.x;
        EXPECT_NEAR(p.y, c.canvas.y, 0.01f) << c.world.y;
    }
}

TEST_F(HeadUpTest, TimeNotesAreGreenRisingForAddedTimeAndRedSinkingForLostTime) {
    GameScreen& s = Screen();
    struct Case {
        HeadUpType type;
        float value;
        const char* text;
        bool rises;
    };
    // Added time gets its "+ " from the code, while lost time shows the minus sign of the value
    // itself. Fractions are kept, as in 2.5.
    const Case cases[] = {{HeadUpType::AddTime, 5, "+ 5text_goalLine", true},
                          {HeadUpType::DelTime, -3, "-3text_goalLine", false},
                          {HeadUpType::AddTime, 2.5f, "+ 2.5text_goalLine", true}};
    for (const Case& c : cases) {
        s.SetHeadUp(c.type, {1, 0, 0}, c.value);
        // Each note is hidden before the next case starts, so the last entry is the one just
        // shown.
        HeadUp* note = Note(s.HeadUPList.back());
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(note->TimeText->gameObject().activeSelf());
        EXPECT_FALSE(note->ScoreText->gameObject().activeSelf());
        EXPECT_FALSE(note->NiceObj->activeSelf());
        EXPECT_EQ(note->TimeText->text(), c.text);
        const engine::Color color = note->TimeText->color();
        if (c.rises) EXPECT_GT(color.g, color.r + 0.3f) << "green";
        else EXPECT_GT(color.r, color.g + 0.3f) << "red";
        // Read before a frame runs, as the starting height for the comparison half a second later.
        const float y0 = note->rect()->anchoredPosition().y;
        EXPECT_NEAR(note->rect()->anchoredPosition().x, 100, 0.01f);
        Seconds(0.5f);
        const float y1 = note->rect()->anchoredPosition().y;
        if (c.rises) EXPECT_GT(y1, y0 + 5);
        else EXPECT_LT(y1, y0 - 5);
        // Together with the wait above this is 1.05 s, just past the note's lifetime.
        Seconds(0.55f);
        EXPECT_FALSE(note->gameObject().activeSelf()) << "hidden after its second";
    }
    EXPECT_EQ(s.HeadUPList.size(), 1u) << "each note reused the hidden one";
}

TEST_F(HeadUpTest, NotesAreTakenFromTheListBeforeNewOnesAreMade) {
    GameScreen& s = Screen();
    s.SetHeadUp(HeadUpType::Nice, {0, 0, 0}, 0);
    s.SetHeadUp(HeadUpType::AddTime, {0, 0, 0}, 1);
    ASSERT_EQ(s.HeadUPList.size(), 2u) << "both still showing";
    EXPECT_EQ(s.HeadUPList[0]->transform().parent(), &s.HeadUpList->transform());
    HeadUp* nice = Note(s.HeadUPList[0]);
    EXPECT_TRUE(nice->NiceObj->activeSelf());
    EXPECT_FALSE(nice->TimeText->gameObject().activeSelf());
    // Both notes are hidden by now, so the next call can choose and must take the one at index 0.
    Seconds(1.1f);
    s.SetHeadUpText(HeadUpType::Score, {0, 0, 0}, "+100");
    EXPECT_EQ(s.HeadUPList.size(), 2u);
    HeadUp* score = Note(s.HeadUPList[0]);
    EXPECT_TRUE(score->gameObject().activeSelf()) << "the first hidden note is taken";
    EXPECT_TRUE(score->ScoreText->gameObject().activeSelf());
    // The note was a Nice note before; its old part has to be switched off on reuse or both would
    // show.
    EXPECT_FALSE(score->NiceObj->activeSelf());
    EXPECT_EQ(score->ScoreText->text(), "+100");
    Frame();
    EXPECT_GT(score->transform().localScale().x, 1.2f) << "pops in from 1.5";
    // A score note is still there just over a second after it appeared and gone by 1.3 s, so it
    // lasts longer than a time note.
    Seconds(1.0f);
    EXPECT_TRUE(score->gameObject().activeSelf()) << "stays a second";
    Seconds(0.3f);
    EXPECT_FALSE(score->gameObject().activeSelf());
}

TEST_F(HeadUpTest, WrongTypesShowNothingAndTakeNoNote) {
    GameScreen& s = Screen();
    // Score notes carry a text and go through SetHeadUpText; the numeric call ignores the type
    // without logging.
    s.SetHeadUp(HeadUpType::Score, {0, 0, 0}, 10);
    EXPECT_TRUE(s.HeadUPList.empty()) << "SetHeadUp with Score does nothing";
    // The cast makes a value outside the named types, and the logged line ends in its number.
    // AddTime is logged as 1 below for the same reason.
    s.SetHeadUp(static_cast<HeadUpType>(9), {0, 0, 0}, 10);
    EXPECT_TRUE(Logged("===================== SetHeadUp Errpr Type9"));
    s.SetHeadUpText(HeadUpType::AddTime, {0, 0, 0}, "x");
    EXPECT_TRUE(Logged("===================== SetHeadUp Errpr Type1"));
    EXPECT_TRUE(s.HeadUPList.empty());
}

TEST_F(HeadUpTest, TheRunControllersNotesGoAboveThePlayerAndAreDestroyedAtTheEnd) {
    GameScreen& s = Screen();
    s.SetHeadUp(HeadUpType::AddTime, 5);  // no player: above the origin
    ASSERT_EQ(s.HeadUPList.size(), 1u);
    EXPECT_NEAR(Note(s.HeadUPList[0])->rect()->anchoredPosition().y, 300, 0.01f) << "3 units up";
    s.SetHeadUpText(HeadUpType::Score, "+10");
    ASSERT_EQ(s.HeadUPList.size(), 2u);
    EXPECT_EQ(s.HeadUpList->transform().childCount(), 2);
    // Switched on first, so that the check after ExitBattleResult shows it being hidden.
    s.PlayerHeadUp->gameObject().SetActive(true);
    s.ExitBattleResult();
    // The list is emptied together with the children, so it keeps no pointers to destroyed notes.
    EXPECT_TRUE(s.HeadUPList.empty());
    EXPECT_EQ(s.HeadUpList->transform().childCount(), 0) << "detached and destroyed";
    EXPECT_FALSE(s.PlayerHeadUp->gameObject().activeSelf());
}

TEST_F(HeadUpTest, NotesOfTheRunGoThreeUnitsAboveThePlayer) {
    GameScreen& s = Screen();
    engine::GameObject& object = engine.CreateGameObject("player");
    PlayerObj& p = object.AddComponent<PlayerObj>();
    // Three units above (2, -1) is (2, 2), which is (200, 200) on the canvas.
    object.transform().SetPosition({2, -1, 0});
    s.player = &p;
    s.SetHeadUp(HeadUpType::DelTime, -2);
    ASSERT_EQ(s.HeadUPList.size(), 1u);
    const engine::Vector2 at = Note(s.HeadUPList[0])->rect()->anchoredPosition();
    EXPECT_NEAR(at.x, 200, 0.01f);
    EXPECT_NEAR(at.y, 200, 0.01f);
    // The screen was given the address of a component that belongs to the engine; it is cleared so
    // that the screen does not keep it past the test.
    s.player = nullptr;
}

}  // namespace
}  // namespace zuli::hudtest
