#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LabelTextDrawer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderPass.h"

namespace zuli::app {

// Where frames go: a desktop window, an off-screen surface (screenshots, pixel tests) or
// nowhere (headless runs).
enum class Backend { Window, Offscreen, Headless };

struct GameLoopConfig {
    Backend backend = Backend::Window;
    // The output size of the off-screen and headless backends; the window opens at this size
    // in points.
    int width = 1280;
    int height = 720;
    uint64_t seed = 1;
    std::filesystem::path userData;
    // Empty: the shipped bundles next to the program.
    std::filesystem::path bundleFolder;
    // Sound only where a window is; off-screen and headless runs stay silent.
    bool sound = true;
    // Whether stepped frames are drawn from the start (the headless backend never draws them).
    bool drawFrames = true;
};

// The zuli program's frame: one engine with its bundles, fonts, templates, renderer, input,
// UI event routing and sound, wired the way the game runs.
class GameLoop {
public:
    explicit GameLoop(GameLoopConfig config);
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;
    ~GameLoop();

    // Opens the backend and reads the shipped catalogue; false with the reason in error (a
    // window that cannot open, missing bundles or fonts).
    bool Start(std::string* error);

    // One frame in two halves, so a test or a pilot can add input between them:
    // BeginFrame clears last frame's input and takes the waiting SDL events (or a replay's);
    // EndFrame hands the pointers to the UI, steps the engine by dt (a replay's own time) and
    // presents.
    void BeginFrame();
    void EndFrame(float dt);
    void Frame(float dt) {
        BeginFrame();
        EndFrame(dt);
    }

    // The window loop: real elapsed time, clamped, until the window closes or `frames`
    // frames have passed (-1: no limit).
    void RunWindow(int frames) { RunWindow(frames, {}); }
    // The same, with a look at each frame between its two halves: the hook gets the frame's
    // number and the time measured for it, which it may change.
    using FrameHook = std::function<void(int64_t frame, float& dt)>;
    void RunWindow(int frames, const FrameHook& hook);
    bool quitRequested() const;
    // Whether a frame's step draws it. Off, frames are stepped only (a screenshot draws the one
    // it writes); the headless backend starts with it off, as it has nobody to show frames to.
    void SetDrawing(bool on);
    bool drawing() const { return drawing_; }
    // The renderer lost its textures: every picture is made again when next drawn.
    void OnDeviceReset();

    engine::Engine& engine() { return *engine_; }
    // The desktop window; null on the off-screen and headless backends.
    engine::Window* window() { return window_.get(); }
    engine::InputSystem& input() { return input_; }
    engine::RenderSystem& render() { return *render_; }
    engine::EventSystem& eventSystem() { return *eventSystem_; }
    engine::TemplateLoader& templates() { return *templates_; }
    engine::FontLibrary& fonts() { return *fonts_; }
    engine::LabelTextDrawer& textDrawer() { return *textDrawer_; }
    // Null but with the window backend.
    engine::Window* window() const { return window_.get(); }

    // The longest frame the window loop steps at once (a stall must not become a jump).
    static constexpr float kMaxFrameTime = 0.1f;
    static constexpr float kFixedFrameTime = 1.0f / 60;
    // The program's names for the engine: preferences and caches go to ~/.local/share/zuli.
    static constexpr const char* kDataFolderName = "zuli";
    static constexpr const char* kWindowTitle = "Zuli";

private:
    bool OpenRenderer(std::string* error);
    void ApplyOutputSize();

    GameLoopConfig config_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::AudioDevice> audio_;
    engine::InputSystem input_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::FontLibrary> fonts_;
    std::unique_ptr<engine::RenderSystem> render_;
    std::unique_ptr<engine::LabelTextDrawer> textDrawer_;
    std::unique_ptr<engine::UiRenderPass> uiPass_;
    engine::ComponentRegistry registry_;
    std::unique_ptr<engine::AnimatorControllerLoader> controllers_;
    std::unique_ptr<engine::TemplateLoader> templates_;
    engine::EventSystem* eventSystem_ = nullptr;
    engine::PixelSize outputSize_{};
    bool drawing_ = true;
};

}  // namespace zuli::app
