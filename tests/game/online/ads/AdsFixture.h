#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/frame/utilities/MonoSingletonGroup.h"
#include "game/online/ads/AdSound.h"
#include "game/online/ads/MobileAds.h"
#include "game/online/ads/MobileAds_Rewarded.h"
#include "services/ads/AdDisplay.h"
#include "services/ads/LocalAdService.h"

namespace zuli::adstest {

inline engine::EngineConfig TestConfig() {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    engine::EngineConfig config;
    config.userDataFolder = std::filesystem::path(build ? build : ".") / "test-home" / "online-ads" /
                            (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(config.userDataFolder);
    return config;
}

// A screen that keeps the ad it was given open until the test ends it through done.
struct HeldDisplay : services::AdDisplay {
    std::function<void(services::AdOutcome)> done;
    void Present(services::AdKind, std::string_view, std::function<void(services::AdOutcome)> d) override {
        done = std::move(d);
    }
};

// An engine whose job queue is the game thread's, a local ad service bound to the game with
// the default slots, and a log capture. Time only moves when a test steps a frame.
class AdsFixture : public ::testing::Test {
protected:
    explicit AdsFixture(services::LocalAdSettings settings = {}) : engine(TestConfig()), service(std::move(settings)) {
        engine.SetAudio(&audio);
        engine.log().SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        MainThreadQueue::Bind(&engine.jobs());
        MobileAds::SetSettings(AdSettings::Defaults());
        MobileAds::SetService(&service);
    }
    ~AdsFixture() override {
        MobileAds_Rewarded::ClearPool();
        MonoSingletonGroup::DestroyImmediate();
        service.Shutdown();
        MobileAds::SetService(nullptr);
        AdSound::Reset();
        MainThreadQueue::Bind(nullptr);
        engine.log().SetSink({});
    }

    void Initialize() {
        MobileAds::InitializeAD();
        Settle();
        ASSERT_TRUE(MobileAds::isInitialized());
    }
    // Lets the service and the game thread answer each other until both are done: the
    // service's queue is drained (a sync, not a wait on time), then a frame runs its answers.
    void Settle(int frames = 4) {
        for (int i = 0; i < frames; ++i) {
            service.WaitIdle();
            Frame();
        }
    }
    void Frame(float dt = 1.0f / 60) { engine.Step(dt); }

    static void Tap(engine::Button& button) {
        engine::PointerEventData data;
        button.OnPointerDown(data);
        button.OnPointerUp(data);
        button.OnPointerClick(data);
    }
    bool Logged(std::string_view line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    int CountLogged(std::string_view line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
    size_t RequestsFor(std::string_view slotId) const {
        size_t n = 0;
        for (const auto& r : service.requests()) n += r.slotId == slotId ? 1 : 0;
        return n;
    }

    engine::SilentAudioDevice audio;
    engine::Engine engine;
    services::LocalAdService service;
    std::vector<std::string> lines;
};

}  // namespace zuli::adstest
