/*
 * Feeds made-up mouse, finger, key and window events to an InputSystem and checks what a frame
 * reads back. Most tests send events through SyntheticInput, ask the getters or the event list,
 * then call BeginFrame to move on. BeginFrame drops what belongs to one frame, such as a press, a
 * release or the event list, and keeps what is still held. The last test records a session, turns
 * its log into text and back, and plays it into a second InputSystem.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/SyntheticInput.h"

namespace engine {
namespace {

class InputSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This size turns a finger's 0..1 coordinates into pixels, so it must be set before a test
        // sends a finger event.
        input.SetWindowSize(1280, 720);
        input.BeginFrame();
    }
    InputSystem input;
    // Built from input, so input has to stay declared above it: members are constructed in order
    // of declaration.
    SyntheticInput fake{input};
};

TEST_F(InputSystemTest, PressAndReleaseInOneFrameBothCount) {
    fake.Click(100, 200);
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerUp());
    // The held state shows how things stand now, and the button is already up again; only the two
    // edges remember the click.
    EXPECT_FALSE(input.GetPointer());
    EXPECT_EQ(input.pointerDownPosition(), Vector2(100, 200));
    ASSERT_EQ(input.events().size(), 2u);

    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_FALSE(input.GetPointerUp());
    EXPECT_TRUE(input.events().empty());
}

TEST_F(InputSystemTest, HeldPointerLastsAcrossFramesWithMoves) {
    fake.MouseDown(10, 20);
    input.BeginFrame();
    // BeginFrame clears the press edge but not the held state, which lasts until an up event.
    EXPECT_TRUE(input.GetPointer());
    EXPECT_FALSE(input.GetPointerDown());
    fake.MouseMove(30, 40);
    EXPECT_EQ(input.pointerPosition(), Vector2(30, 40));
    input.BeginFrame();
    fake.MouseUp(50, 60);
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointer());
    EXPECT_EQ(input.pointerPosition(), Vector2(50, 60));
    // A hovering mouse is no pointer.
    input.BeginFrame();
    fake.MouseMove(70, 80);
    EXPECT_TRUE(input.events().empty());
}

TEST_F(InputSystemTest, FingersAndMouseShareOneStream) {
    input.SetWindowSize(1280, 720, 2.0f);  // a high-DPI window: two pixels per point
    fake.FingerDown(77, 0.5f, 0.25f);
    // The mouse is pointer 0 and fingers take numbers from 1 in order of touching, whatever their
    // SDL ids: 77 becomes 1 and 12345 becomes 2.
    fake.MouseDown(10, 10);
    fake.FingerDown(12345, 1.0f, 1.0f);
    ASSERT_EQ(input.events().size(), 3u);
    // Finger positions are fractions of the window: 0.5 * 1280 * 2 = 1280 and 0.25 * 720 * 2 =
    // 360. The mouse comes in points, so 10 becomes 20.
    EXPECT_EQ(input.events()[0], (InputEvent{InputKind::PointerDown, 1, 1280, 360}));
    EXPECT_EQ(input.events()[1], (InputEvent{InputKind::PointerDown, 0, 20, 20}));
    EXPECT_EQ(input.events()[2], (InputEvent{InputKind::PointerDown, 2, 2560, 1440}));
    EXPECT_EQ(input.pointerDownPosition(), Vector2(1280, 360));  // the frame's first press

    input.BeginFrame();
    fake.FingerMove(77, 0.0f, 0.0f);
    fake.FingerUp(77, 0.0f, 0.0f);
    fake.FingerUp(999, 0.0f, 0.0f);  // a finger we never saw go down
    // The move and the release of finger 77 count. The release of 999 has no pointer to belong to
    // and adds nothing.
    EXPECT_EQ(input.events().size(), 2u);
    EXPECT_FALSE(input.IsPointerDown(1));
    EXPECT_TRUE(input.IsPointerDown(0));
    EXPECT_TRUE(input.IsPointerDown(2));
    // One finger is gone, but the mouse and the second finger still hold the pointer down.
    EXPECT_TRUE(input.GetPointer());

    // The freed slot is reused by the next finger.
    fake.FingerDown(5, 0.1f, 0.1f);
    // Number 2 is still in use, so the new finger must get the free 1 and not a number made by
    // counting the fingers down.
    EXPECT_EQ(input.events().back().pointer, 1);
}

TEST_F(InputSystemTest, TouchCopiesOfMouseEventsAreIgnored) {
    // SDL also sends a mouse event for a touch, marked with SDL_TOUCH_MOUSEID. Taking it would
    // count one finger twice, so HandleSdlEvent answers false.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    EXPECT_FALSE(input.HandleSdlEvent(e));
    // Now the event comes from a real mouse, which leaves the right button as the only ground for
    // refusing it.
    e.button.which = 0;
    e.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(input.HandleSdlEvent(e));
    EXPECT_FALSE(input.GetPointerDown());
}

TEST_F(InputSystemTest, EscapeIsTheBackKeyForOneFrame) {
    fake.PressBack();
    EXPECT_TRUE(input.GetBackDown());
    input.BeginFrame();
    EXPECT_FALSE(input.GetBackDown());
    fake.Key(SDLK_a, true);
    EXPECT_FALSE(input.GetBackDown());
    EXPECT_TRUE(input.events().empty());
}

TEST_F(InputSystemTest, PAndPauseArePauseKeysAndNotTheBackKey) {
    for (const SDL_Keycode key : {SDLK_p, SDLK_PAUSE}) {
        input.BeginFrame();
        fake.Key(key, true);
        // Released within the same frame, yet the press must still be reported below.
        fake.Key(key, false);
        EXPECT_TRUE(input.GetPauseDown()) << SDL_GetKeyName(key);
        EXPECT_FALSE(input.GetBackDown());
        input.BeginFrame();
        EXPECT_FALSE(input.GetPauseDown()) << "for one frame";
    }
    // The other way round: the back key must not pause either.
    fake.PressBack();
    EXPECT_FALSE(input.GetPauseDown());
}

TEST_F(InputSystemTest, SpaceHoldsTheControl) {
    struct Step {
        const char* action;  // d: down, r: key repeat, u: up, n: next frame
        bool held, pressed, released;
    };
    // The rows run on one input without a reset, so each starts where the one before ended. "du"
    // is a tap inside one frame: not held, but with both edges. The last "u" comes with nothing
    // held and must not report a release.
    const Step steps[] = {
        {"d", true, true, false},  {"n", true, false, false}, {"r", true, false, false},
        {"u", false, false, true}, {"n", false, false, false}, {"du", false, true, true},
        {"n", false, false, false}, {"u", false, false, false},
    };
    for (const auto& step : steps) {
        for (const char* a = step.action; *a; ++a) {
            if (*a == 'd') fake.HoldDown();
            if (*a == 'r') fake.HoldDown(true);
            if (*a == 'u') fake.HoldUp();
            if (*a == 'n') input.BeginFrame();
        }
        EXPECT_EQ(input.GetHold(), step.held) << step.action;
        EXPECT_EQ(input.GetHoldDown(), step.pressed) << step.action;
        EXPECT_EQ(input.GetHoldUp(), step.released) << step.action;
    }
}

TEST_F(InputSystemTest, LosingFocusReleasesEverything) {
    fake.MouseDown(5, 5);
    fake.FingerDown(1, 0.5f, 0.5f);
    fake.HoldDown();
    // The presses now belong to an earlier frame, so what is read below comes from the focus event
    // alone.
    input.BeginFrame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No up event is sent for the mouse, the finger or the key; this one event has to let go of
    // all three and set their release edges.
    input.HandleSdlEvent(e);
    EXPECT_FALSE(input.GetPointer());
    EXPECT_FALSE(input.GetHold());
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_TRUE(input.GetHoldUp());
    EXPECT_TRUE(input.GetFocusLost()) << "told for this frame, so a run can pause";
    input.BeginFrame();
    EXPECT_FALSE(input.GetFocusLost());
}

TEST_F(InputSystemTest, ReplayReproducesTheRecordedFramesAndTheirTimes) {
    // Record a little session, noting what each frame saw and how long it took.
    struct Seen {
        // What one frame could see. The default comparison is exact, dt and position included, so
        // the log's text must bring back the very same floats.
        bool down, up, held, back, hold, blur, focus;
        Vector2 position;
        float dt;
        bool operator==(const Seen&) const = default;
    };
    const auto look = [](const InputSystem& in, float dt) {
        return Seen{in.GetPointerDown(), in.GetPointerUp(), in.GetPointer(),   in.GetBackDown(), in.GetHold(),
                    in.GetFocusLost(),   in.GetFocusGained(), in.pointerPosition(), dt};
    };
    const auto window = [](InputSystem& in, SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        in.HandleSdlEvent(e);
    };
    const auto script = [&](InputSystem& in, SyntheticInput& f, int frame) {
        switch (frame) {
            case 1: f.FingerDown(3, 0.1f, 0.2f); break;
            case 2: f.FingerMove(3, 0.3f, 0.4f); f.HoldDown(); break;
            case 3: window(in, SDL_WINDOWEVENT_FOCUS_LOST); break;  // lets go of the finger and the hold
            case 4: window(in, SDL_WINDOWEVENT_FOCUS_GAINED); f.Click(7, 8); break;
            case 5: f.PressBack(); break;
            default: break;
        }
    };
    // The script ends at frame 5, which leaves frames 6 to 8 without an event; the log must still
    // count them.
    constexpr int kFrames = 8;
    InputSystem recorder;
    SyntheticInput live(recorder);
    recorder.StartRecording(77, {"--run"});
    std::vector<Seen> recorded;
    for (int frame = 1; frame <= kFrames; ++frame) {
        recorder.BeginFrame(frame);
        script(recorder, live, frame);
        // The times vary, 0.02, 0.03, 0.01 and so on for frames 1, 2, 3, so a replay that gave one
        // fixed time would fail.
        recorded.push_back(look(recorder, recorder.FrameTime(0.01f * static_cast<float>(frame % 3 + 1))));
    }
    recorder.StopRecording();
    EXPECT_EQ(recorder.recordedLog().frames(), kFrames) << "the quiet frames at the end count too";

    std::string error;
    // The replay below uses the log parsed from text, so a loss in writing or reading would show
    // in the played frames too.
    const auto log = InputLog::FromText(recorder.recordedLog().ToText(), &error);
    ASSERT_TRUE(log) << error;
    EXPECT_EQ(*log, recorder.recordedLog());
    EXPECT_EQ(log->seed(), 77u);

    InputSystem player;
    SyntheticInput ignored(player);
    player.BeginFrame(40);  // a replay counts from where it starts
    player.StartReplay(*log);
    std::vector<Seen> replayed;
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Frame 41 here plays the log's frame 1, as the replay was started at 40.
        player.BeginFrame(40 + frame);
        if (frame == 3) ignored.Click(500, 500);  // live input does not disturb a replay
        // While replaying, FrameTime must ignore the 1/60 it is given and return the recorded
        // time, 0.02 for the first frame.
        replayed.push_back(look(player, player.FrameTime(1.0f / 60)));
    }
    EXPECT_EQ(replayed, recorded);
    EXPECT_TRUE(player.replaying()) << "up to the log's last frame";
    // The replay ends at the first frame past the log and not on its last one, whose state was
    // still to be read.
    player.BeginFrame();
    EXPECT_FALSE(player.replaying());
    EXPECT_EQ(player.FrameTime(0.05f), 0.05f) << "the loop's own time after the log";
    ignored.Click(500, 500);
    EXPECT_TRUE(player.GetPointerDown()) << "live input once the log is played";
}

}  // namespace
}  // namespace engine
