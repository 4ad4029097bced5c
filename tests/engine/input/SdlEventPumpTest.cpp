/*
 * Puts a resize, a finger press and a quit into SDL's own queue and checks that one PumpSdlEvents
 * call brings the first two to the InputSystem and the last to the engine's device.
 */
#include "engine/input/SdlEventPump.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

TEST(SdlEventPump, SortsEventsToInputAndDevice) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    Engine engine;
    InputSystem input;
    input.SetWindowSize(1280, 720, 2.0f);
    input.BeginFrame();

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 640;
    e.window.data2 = 360;
    SDL_PushEvent(&e);
    e = {};
    // Queued after the resize, so 0.5 means half of 640 x 360, doubled by the scale of 2 to 640,
    // 360.
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 9;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);

    // At least three, as SDL may have queued events of its own.
    EXPECT_GE(PumpSdlEvents(input, engine.device()), 3);
    EXPECT_TRUE(engine.device().IsQuitRequested());
    ASSERT_TRUE(input.GetPointerDown());
    // The new window size, in pixels at the scale the window had.
    EXPECT_EQ(input.pointerDownPosition(), Vector2(640, 360));
    EXPECT_EQ(PumpSdlEvents(input, engine.device()), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace engine
