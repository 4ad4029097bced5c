/*
 * Opens the SDL window and ties the video subsystem to it: Create starts the subsystem before the
 * window, and the destructor releases them in reverse order.
 */
#include "engine/render/Window.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<Window> Window::Create(const WindowConfig& config, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* w = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     config.width, config.height, flags);
    if (!w) {
        if (error) *error = std::string("SDL window: ") + SDL_GetError();
        // No Window exists yet to undo the start in its destructor, so it is undone here, after
        // the error text has been copied.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(w));
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::size() const {
    PixelSize s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

PixelSize Window::drawableSize() const {
    PixelSize s;
    SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
    // An empty pixel size falls back to the size in points.
    if (s.width <= 0 || s.height <= 0) return size();
    return s;
}

}  // namespace engine
