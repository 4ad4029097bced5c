/*
 * Exercises the message box from the call that shows it to the action its answer triggers, using
 * the shared popup manager, taps on the box's buttons and back key frames. Note supplies actions
 * that append a letter to calls, so one string records which actions ran, how often and in what
 * order. The async tests run the same box from routines, which are given extra frames to notice an
 * answer. The last test goes through a page's own buttons and reads the log.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/screens/TestUIScene.h"
#include "game/frame/popups/UIPopupManager.h"
#include "tests/game/frame/ScreenFixture.h"

namespace zuli::screentest {
namespace {

class UIMsgBoxTest : public ScreenFixture {
public:
    UIMsgBoxTest() { ScreenManager::Instance(); }  // it routes the back key
    UIPopupManager& popups() { return UIPopupManager::Instance(); }
    UIMsgBox* Box() { return popups().GetPopup<UIMsgBox>(PopupType::MsgBox); }
    std::string calls;
    // The action keeps this, so it may only run while the fixture is alive.
    OnMsgBoxEvent Note(char c) {
        return [this, c] { calls += c; };
    }
};

// Back and BackTwice go through the input as key frames, YesTwice calls the handler directly and
// the others tap a button.
enum class Press { Yes, No, Ok, Apply, Close, Back, BackTwice, YesTwice };

TEST_F(UIMsgBoxTest, EachAnswerCallsItsActionOnce) {
    struct Case {
        const char* name;
        std::function<void(UIMsgBoxTest&)> show;
        Press press;
        const char* calls;  // y: yes action, n: no action, c: close action
    };
    // What back means depends on the form: with a yes and a no action but no close action it gives
    // 'n', and with a single button it gives that button's 'y'.
    const Case cases[] = {
        {"yes", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("T", "M", t.Note('y'), t.Note('n'), false); }, Press::Yes, "y"},
        {"no", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("T", "M", t.Note('y'), t.Note('n'), false); }, Press::No, "n"},
        {"back without close action", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("M", t.Note('y'), t.Note('n'), false); }, Press::Back, "n"},
        {"close action", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("T", "M", t.Note('y'), t.Note('n'), t.Note('c'), true); }, Press::Close, "c"},
        {"one button, back", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("M", t.Note('y'), false); }, Press::Back, "y"},
        {"OK caption, back", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("T", "M", "Fine", t.Note('y'), false); }, Press::Back, "y"},
        {"double tap", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("T", "M", t.Note('y'), false); }, Press::YesTwice, "y"},
        {"back twice", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("T", "M", t.Note('y'), t.Note('n'), false); }, Press::BackTwice, "n"},
        {"OK button", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("T", "M", "Fine", t.Note('y'), false); }, Press::Ok, "y"},
    };
    for (const Case& c : cases) {
        // The string is shared by the whole table, so each case has to start from an empty one.
        calls.clear();
        c.show(*this);
        UIMsgBox* box = Box();
        ASSERT_NE(box, nullptr) << c.name;
        switch (c.press) {
            case Press::Yes: Tap(box->btnYes); break;
            case Press::No: Tap(box->btnNo); break;
            case Press::Ok: Tap(box->btnOK); break;
            case Press::Apply: Tap(box->btnApply); break;
            case Press::Close: Tap(box->btnClose); break;
            case Press::Back: Frame(true); break;
            // The first back closes the box with 'n'; the second finds nothing left to answer, so
            // the result is "n" and not "nn".
            case Press::BackTwice: Frame(true); Frame(true); break;
            // Both calls arrive with no frame between them, so the box has to ignore the second on
            // its own, without help from a later update.
            case Press::YesTwice: box->EventYes(); box->EventYes(); break;
        }
        // One more frame gives a late or repeated action the chance to show up in calls.
        Frame();
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_FALSE(popups().IsShow(PopupType::MsgBox)) << c.name;
    }
}

TEST_F(UIMsgBoxTest, FormsPickTheirButtonGroupAndCaptions) {
    struct Case {
        const char* name;
        std::function<void(UIMsgBoxTest&)> show;
        bool title, ok, yesno, apply;
        const char* first;  // caption of the shown group's first button
        const char* second;
    };
    // A plain message uses the Apply group with "OK", a single given caption selects the OK group
    // instead, and a yes and a no action select the yes/no group. Without a title, the title
    // object is hidden.
    const Case cases[] = {
        {"msg", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("M"); }, false, false, false, true, "OK", ""},
        {"title, msg", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("T", "M"); }, true, false, false, true, "OK", ""},
        {"yes/no defaults", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("T", "M", t.Note('y'), t.Note('n'), false); }, true, false, true, false, "Yes", "No"},
        {"yes/no given", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("T", "M", "Sure", "Never", t.Note('y'), t.Note('n'), false); }, true, false, true, false, "Sure", "Never"},
        {"ok caption", [](UIMsgBoxTest& t) { t.popups().ShowMsgBox("T", "M", "Fine", t.Note('y'), false); }, true, true, false, false, "Fine", ""},
    };
    for (const Case& c : cases) {
        c.show(*this);
        UIMsgBox* box = Box();
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(box->goTitle->activeSelf(), c.title) << c.name;
        EXPECT_EQ(box->goBtnOK->activeSelf(), c.ok) << c.name;
        EXPECT_EQ(box->goBtnYesno->activeSelf(), c.yesno) << c.name;
        EXPECT_EQ(box->goBtnApply->activeSelf(), c.apply) << c.name;
        EXPECT_EQ(box->labelContents->text(), "M") << c.name;
        // The table has exactly one group active per case, so its flags are enough to pick the
        // label to read.
        const engine::Text* first = c.ok ? box->labelOK : c.yesno ? box->labelYes : box->labelApply;
        EXPECT_EQ(first->text(), c.first) << c.name;
        if (c.yesno) {
            EXPECT_EQ(box->labelNo->text(), c.second) << c.name;
        }
        // Closes the box without an answer, so calls stays empty over all the cases.
        box->SetHide();
    }
    EXPECT_EQ(calls, "") << "SetHide calls nothing";
}

TEST_F(UIMsgBoxTest, DefaultCaptionsAreInTheCurrentLanguage) {
    // The Korean captions come from this table, so it has to be read before a box is shown.
    ASSERT_TRUE(LocalString::ReadInternalString(assets).Ok());
    // The language is static and would carry over into later tests; the destructor puts English
    // back on every way out of the test.
    struct English {
        ~English() { LocalString::lang = Language::en; }  // its captions match the fallbacks
    } restore;
    LocalString::lang = Language::ko;
    popups().ShowMsgBox("T", "M", Note('y'), Note('n'), false);
    EXPECT_EQ(Box()->labelYes->text(), "예");
    EXPECT_EQ(Box()->labelNo->text(), "아니요");
    popups().ShowMsgBox("M");
    EXPECT_EQ(Box()->labelApply->text(), "확인");
}

TEST_F(UIMsgBoxTest, ASecondBoxReplacesTheFirstWhoseActionsAreNeverCalled) {
    popups().ShowMsgBox("First", Note('a'), Note('b'), false);
    UIMsgBox* box = Box();
    // Replacing the box drops 'a' and 'b': only the 'n' of the second one may end up in calls.
    popups().ShowMsgBox("Second", Note('y'), Note('n'), false);
    EXPECT_EQ(Box(), box);
    EXPECT_EQ(box->labelContents->text(), "Second");
    Tap(box->btnNo);
    EXPECT_EQ(calls, "n");

    // Hidden by other means, the box still reports its "no".
    popups().ShowMsgBox("Third", Note('y'), Note('n'), false);
    // HideAll counts as a no, unlike SetHide, so a second 'n' joins the one from the tap above.
    popups().HideAll();
    EXPECT_EQ(calls, "nn");
}

TEST_F(UIMsgBoxTest, TheAsyncFormEndsWhenAnsweredOrReplaced) {
    struct Waiter : engine::Component {};
    Waiter& owner = engine.CreateGameObject("Waiter").AddComponent<Waiter>();
    // Here the message comes before the title, the reverse of ShowMsgBox. The empty captions fall
    // back to "OK" and "Cancel" in this form, not to "Yes" and "No".
    const engine::RoutineHandle answered =
        owner.StartRoutine(popups().ShowMsgBoxAsync("M", "T", "", "", Note('y'), Note('n'), {}, false));
    Frames(3);
    ASSERT_TRUE(engine.routines().IsRunning(answered));
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->labelYes->text(), "OK");
    EXPECT_EQ(Box()->labelNo->text(), "Cancel");
    // The close action is empty, so back runs the no action. The two frames after it let the
    // routine see the answer and end.
    Frame(true);
    Frames(2);
    EXPECT_EQ(calls, "n");
    EXPECT_FALSE(engine.routines().IsRunning(answered));

    const engine::RoutineHandle replaced =
        owner.StartRoutine(popups().ShowMsgBoxAsync("M", "", "", "", {}, {}, {}, false));
    Frames(2);
    ASSERT_TRUE(engine.routines().IsRunning(replaced));
    // Once its box is replaced, no answer can reach the waiting routine, so the replacement itself
    // has to end it.
    popups().ShowMsgBox("Other");
    Frames(2);
    EXPECT_FALSE(engine.routines().IsRunning(replaced)) << "would wait forever for actions never called";
}

// This is a coroutine that goes on after the call returns, so done and answer must point to
// variables that live until it finishes. The yes action sets answer when the button is tapped,
// while done is set only once the awaited box routine has ended.
engine::Routine AskThenMark(bool* done, std::string* answer) {
    // Made before it is awaited: see ShowMsgBoxAsync.
    engine::Routine ask = UIPopupManager::Instance().ShowMsgBoxAsync(
        "A message long enough to live on the heap", "", "Keep going", "", [answer] { *answer = "yes"; }, {}, {}, false);
    co_await std::move(ask);
    *done = true;
}

TEST_F(UIMsgBoxTest, TheAsyncFormResumesTheRoutineAwaitingIt) {
    struct Host : engine::Component {};
    bool done = false;
    std::string answer;
    engine.CreateGameObject("Host").AddComponent<Host>().StartRoutine(AskThenMark(&done, &answer));
    Frames(2);
    ASSERT_NE(Box(), nullptr);
    EXPECT_TRUE(Box()->goBtnOK->activeSelf()) << "one action and no second caption: the OK form";
    Tap(Box()->btnOK);
    // The tap runs the action; these frames let the box routine end and the one awaiting it carry
    // on to set done.
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(answer, "yes");
}

TEST_F(UIMsgBoxTest, TestPageButtonsShowTheirPopups) {
    engine::GameObject* page = InstanceManager::Instance().GetFromResources(TestUIScene::kTemplatePath);
    ASSERT_NE(page, nullptr) << templates.lastError();
    auto* scene = page->GetComponent<TestUIScene>();
    ASSERT_NE(scene, nullptr);

    Tap(scene->btnPopup);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->labelContents->text(), "Test Popup");
    // The plain form is answered through its Apply button, which clears the way for the next box.
    Tap(Box()->btnApply);

    Tap(scene->btnPopup2);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->labelContents->text(), "Select Popup");
    Tap(Box()->btnYes);
    EXPECT_TRUE(Logged("YES"));
    // Has to be checked before btnNo is tapped below, since that tap logs "NO".
    EXPECT_FALSE(Logged("NO"));
    Tap(scene->btnPopup2);
    Tap(Box()->btnNo);
    EXPECT_TRUE(Logged("NO"));

    Tap(scene->btnCustomPopup);
    // The custom popup is not expected at once: 20 frames pass before it must be showing and have
    // logged its OnEnter.
    Frames(20);
    EXPECT_TRUE(UIPopupManager::Instance().IsShow(PopupType::Test));
    EXPECT_TRUE(Logged("Popup_Test::OnEnter"));
}

}  // namespace
}  // namespace zuli::screentest
