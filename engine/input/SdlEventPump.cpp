/*
 * Drains the SDL queue, offering each event to the input system first; the switch for quitting,
 * backgrounding and resizing sees just the events it declines.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/platform/Device.h"

namespace engine {

int PumpSdlEvents(InputSystem& input, Device& device) {
    int count = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ++count;
        if (input.HandleSdlEvent(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                device.RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                input.ReleaseAll();
                break;
            case SDL_WINDOWEVENT:
                // The current scale is passed back in, because leaving that argument out would
                // reset it to the default of 1.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    input.SetWindowSize(e.window.data1, e.window.data2, input.pixelsPerPoint());
                break;
            default:
                break;
        }
    }
    return count;
}

}  // namespace engine
