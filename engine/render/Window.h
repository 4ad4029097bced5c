#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

struct WindowConfig {
    std::string title;  // the program's (EngineConfig::windowTitle)
    // Landscape design size, in points; a high-DPI display gives more pixels.
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool highDpi = true;
};

// The one SDL window. Starts SDL's video subsystem for its lifetime.
class Window {
public:
    // Null with error set when there is no video device or SDL refuses the window.
    static std::unique_ptr<Window> Create(const WindowConfig& config, std::string* error = nullptr);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* native() const { return window_; }
    // Size in points (what the window manager and mouse events use).
    PixelSize size() const;
    // Size in pixels of what is drawn; larger than size() on a high-DPI display.
    PixelSize drawableSize() const;

private:
    explicit Window(SDL_Window* window) : window_(window) {}
    SDL_Window* window_;
};

}  // namespace engine
