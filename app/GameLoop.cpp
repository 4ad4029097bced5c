/*
 * Owns the engine and what it draws, sounds and takes input through, and runs frames over them.
 * Start has to succeed before the first frame, and its order matters: the catalogue comes first
 * because fonts, templates and sound read through its asset source, then the renderer, which the
 * UI pass attaches to. In a frame, BeginFrame gathers input and EndFrame settles the output size,
 * routes the pointers and steps the engine; drawing happens inside that step, through the hook set
 * by SetDrawing.
 */
#include "app/GameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "app/GameComponents.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/input/SdlEventPump.h"
#include "engine/input/UiInputBridge.h"
#include "engine/platform/HeapPolicy.h"
#include "game/frame/resources/ResourceManager.h"
#include "game/frame/utilities/Setting.h"

namespace zuli::app {

namespace {

// Frames the catalogue may take to come in before the start gives up.
constexpr int kCatalogFrames = 120;

engine::EngineConfig EngineConfigOf(const GameLoopConfig& config) {
    engine::EngineConfig e;
    e.seed = config.seed;
    e.userDataFolder = config.userData;
    e.dataFolderName = GameLoop::kDataFolderName;
    e.windowTitle = GameLoop::kWindowTitle;
    return e;
}

}  // namespace

// config_ is declared before engine_ in the class, so it is already filled when EngineConfigOf
// reads it here; swapping the two members would break that.
GameLoop::GameLoop(GameLoopConfig config)
    : config_(std::move(config)), engine_(std::make_unique<engine::Engine>(EngineConfigOf(config_))) {
    engine::KeepBigBlocksOnOwnPages();
    engine_->SetInput(&input_);
}

GameLoop::~GameLoop() {
    // Pictures and passes belong to the renderer, the renderer to the window; the engine's
    // objects (the bundles among them) go after everything that reads through them.
    uiPass_.reset();
    if (textDrawer_) textDrawer_->Clear();
    textDrawer_.reset();
    render_.reset();
    fonts_.reset();
    // The engine got audio_ as a plain pointer in Start, so it goes before the device. The draw
    // hook's pointer to the renderer is already stale here, so nothing may step the engine in
    // between.
    engine_.reset();
    audio_.reset();
    window_.reset();
}

bool GameLoop::Start(std::string* error) {
    // The shipped bundles only: the gallery needs no content server.
    Setting::instance().NotUseServerBundle = true;
    ResourceManager& rm = ResourceManager::Instance();
    if (!config_.bundleFolder.empty()) rm.SetPackagedFolder(config_.bundleFolder);
    engine_->SetAssets(&rm.assetSource());
    rm.StartRoutine(rm.Initialize());
    // The loading routine moves on only as the engine is stepped, so the wait is a run of fixed
    // steps: at most 120 of 1/60 s, or 2 seconds of engine time.
    for (int i = 0; i < kCatalogFrames && !rm.isCatalogLoaded; ++i) engine_->Step(kFixedFrameTime);
    // Tests the contents, not the loaded flag, so a catalogue that came in but lists nothing fails
    // as well as one that never arrived.
    if (rm.assetCatalog.empty()) {
        if (error)
            *error = "no asset bundles in " + rm.packagedFolder().string() + ": " +
                     (rm.localCatalogError().empty() ? "the bundle catalogue lists none" : rm.localCatalogError()) +
                     " (build the 'bundles' target)";
        return false;
    }

    // Opened after the catalogue check, so missing bundles are reported without a window flashing
    // up.
    if (!OpenRenderer(error)) return false;

    fonts_ = std::make_unique<engine::FontLibrary>(&rm.assetSource());
    if (!engine::AddBundledFonts(*fonts_)) {
        if (error) *error = "fonts missing from the bundles: " + fonts_->lastError();
        return false;
    }
    textDrawer_ = std::make_unique<engine::LabelTextDrawer>(*fonts_);
    uiPass_ = std::make_unique<engine::UiRenderPass>(*engine_);
    uiPass_->SetTextDrawer(textDrawer_.get());
    uiPass_->AttachTo(*render_);

    controllers_ = std::make_unique<engine::AnimatorControllerLoader>(&rm.assetSource());
    RegisterAllComponents(registry_, *controllers_);
    templates_ = std::make_unique<engine::TemplateLoader>(registry_, &rm.assetSource());

    if (config_.sound && config_.backend == Backend::Window) {
        std::string audioError;
        audio_ = engine::OpenAudioDevice(&rm.assetSource(), &audioError);
        if (!audioError.empty()) engine_->log().Warning("zuli: no sound (", audioError, ")");
    }
    // Reached with sound off, without a window, or when the real device did not open. A missing
    // device is therefore no reason for Start to fail, and the engine gets a device in each case.
    if (!audio_) {
        auto silent = std::make_unique<engine::SilentAudioDevice>(&rm.assetSource());
        // The game keeps no log of its sounds: over a long run it would only grow.
        silent->SetRecordCalls(false);
        audio_ = std::move(silent);
    }
    engine_->SetAudio(audio_.get());

    engine::GameObject& events = engine_->CreateGameObject("EventSystem");
    // eventSystem_ is a plain pointer used by each EndFrame, so its object has to survive scene
    // loads.
    engine_->DontDestroyOnLoad(events);
    eventSystem_ = &events.AddComponent<engine::EventSystem>();
    ApplyOutputSize();
    return true;
}

bool GameLoop::OpenRenderer(std::string* error) {
    std::unique_ptr<engine::Renderer> renderer;
    switch (config_.backend) {
        case Backend::Window: {
            engine::WindowConfig wc;
            wc.title = engine_->config().windowTitle;
            wc.width = config_.width;
            wc.height = config_.height;
            std::string why;
            window_ = engine::Window::Create(wc, &why);
            if (!window_) {
                if (error) *error = "cannot open a window: " + why;
                return false;
            }
            renderer = engine::CreateWindowRenderer(*window_, true);
            if (!renderer) {
                if (error) *error = std::string("cannot draw in the window: ") + SDL_GetError();
                return false;
            }
            break;
        }
        case Backend::Offscreen:
            renderer = engine::CreateOffscreenRenderer(config_.width, config_.height);
            if (!renderer) {
                if (error) *error = std::string("cannot make the off-screen renderer: ") + SDL_GetError();
                return false;
            }
            break;
        case Backend::Headless:
            renderer = engine::CreateHeadlessRenderer(config_.width, config_.height);
            break;
    }
    render_ = std::make_unique<engine::RenderSystem>(*engine_, std::move(renderer));
    render_->clearColor = engine::Color{0.04f, 0.20f, 0.33f, 1};
    // Needs render_, as the hook is installed only once there is a renderer to draw with.
    SetDrawing(config_.drawFrames && config_.backend != Backend::Headless);
    return true;
}

void GameLoop::SetDrawing(bool on) {
    drawing_ = on;
    if (!render_) return;
    // The hook captures the renderer's address rather than this loop's member, so it must be
    // replaced if render_ is ever made anew.
    engine::RenderSystem* render = render_.get();
    render->drawsFrames = on;
    if (on)
        engine_->SetDrawHook([render] { render->DrawFrame(); });
    else
        engine_->SetDrawHook({});
}

void GameLoop::ApplyOutputSize() {
    if (!render_) return;
    const engine::PixelSize size = render_->renderer().outputSize();
    // Called every frame, so an unchanged size ends here and the camera and input are touched only
    // on a resize.
    if (size == outputSize_) return;
    outputSize_ = size;
    engine_->screen().width = size.width;
    engine_->screen().height = size.height;
    render_->camera().SetOutputSize(size);
    if (window_) {
        const engine::PixelSize points = window_->size();
        // Pixels per point: a window 1280 points wide with a 2560-pixel output gives 2.0. A width
        // of 0 falls back to 1 instead of dividing by zero.
        const float ppp = points.width > 0 ? static_cast<float>(size.width) / static_cast<float>(points.width) : 1.0f;
        input_.SetWindowSize(points.width, points.height, ppp);
    } else {
        input_.SetWindowSize(size.width, size.height, 1.0f);
    }
}

void GameLoop::BeginFrame() {
    // Comes before any event is taken, or it would wipe the input that has just arrived.
    input_.BeginFrame();
    // Only a window has an event queue; the other backends never start SDL's events.
    if (!window_) return;
    // SDL_PeepEvents does not pump by itself, so without this the resets below would be seen a
    // frame late.
    SDL_PumpEvents();
    // A lost device (a phone's context loss) took every texture: art and labels are made
    // again as they are next drawn.
    SDL_Event reset;
    bool lost = false;
    // Takes only the two reset events off the queue and leaves the rest for PumpSdlEvents. A
    // targets reset is dropped without setting lost.
    while (SDL_PeepEvents(&reset, 1, SDL_GETEVENT, SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET) > 0)
        lost = lost || reset.type == SDL_RENDER_DEVICE_RESET;
    if (lost) OnDeviceReset();
    engine::PumpSdlEvents(input_, engine_->device());
}

void GameLoop::OnDeviceReset() {
    if (textDrawer_) textDrawer_->Clear();
    if (render_) render_->OnDeviceReset();
}

void GameLoop::EndFrame(float dt) {
    // The size is settled first, so after a resize the pointers and the step both work with the
    // new one. Pointers go before the step so that the UI's reactions are part of this frame.
    ApplyOutputSize();
    if (eventSystem_) engine::ForwardPointers(input_, *eventSystem_);
    engine_->Step(input_.FrameTime(dt));
}

bool GameLoop::quitRequested() const { return engine_->device().IsQuitRequested(); }

// A negative count runs until a quit is requested, and 0 runs no frame at all.
void GameLoop::RunWindow(int frames, const FrameHook& hook) {
    uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int i = 0; (frames < 0 || i < frames) && !quitRequested(); ++i) {
        const uint64_t now = SDL_GetPerformanceCounter();
        const float elapsed = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        BeginFrame();
        // A quit that came in with this frame's events ends the loop without another step.
        if (quitRequested()) break;
        // After a stall of 2.5 s the step is 0.1 s and the other 2.4 s are dropped, not caught up.
        // The hook runs after the clamp, so a time it sets is passed on as it is.
        float dt = std::clamp(elapsed, 0.0f, kMaxFrameTime);
        if (hook) hook(i, dt);
        EndFrame(dt);
    }
}

}  // namespace zuli::app
