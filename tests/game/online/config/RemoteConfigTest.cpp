/*
 * Runs the remote configuration client against the fixture's local game server and checks which
 * values it hands out. A test writes the served values to a JSON file in the server's folder,
 * Launch builds a service over a cache file on disk, and FetchAndApply takes one fetch from
 * request to applied values. Later tests go the same way through components that refresh at an
 * interval or hide objects by key. The RemoteConfig singleton is given a raw pointer to the
 * service, so the service is bound before use and unbound before it is destroyed.
 */
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/DesktopDevice.h"
#include "game/online/config/RemoteConfig.h"
#include "game/online/RequestHold.h"
#include "game/online/config/RemoteConfigUpdate.h"
#include "game/online/config/RemoteConfig_DisableUI.h"
#include "tests/game/online/OnlineFixture.h"

namespace zuli {
namespace {

class RemoteConfigTest : public onlinetest::OnlineFixture {
protected:
    RemoteConfigTest() { StartServer(); }
    // Unbinding comes first, while the service still exists. The singleton then goes together with
    // its update listener, which captures this fixture.
    ~RemoteConfigTest() override {
        Unbind();
        RemoteConfig::DestroyInstance();
    }

    // The stream is a temporary that closes at the end of the statement, so a later fetch finds
    // the file complete. The server takes up a new file without a restart, which the refresh test
    // relies on.
    void ServeValues(const nlohmann::json& values) {
        std::ofstream(folder / "server" / "remote_config.json") << nlohmann::json{{"version", 1}, {"values", values}}.dump();
    }
    // A program start: the service reads the cache of the last one.
    void Launch() {
        // Shuts the previous service down before a second one is built over the same cache file.
        Unbind();
        services::RemoteConfigSettings settings;
        settings.baseUrl = Url();
        settings.cacheFile = folder / "user" / "remote_config.json";
        service = std::make_unique<services::RemoteConfigService>(settings);
        RemoteConfig::SetService(service.get());
        updates = 0;
        // The singleton outlives a launch and may still hold the listener of the last one; with
        // both in place one update would count twice.
        RemoteConfig::Instance().ActionRemoteUpdate.RemoveAllListeners();
        RemoteConfig::Instance().ActionRemoteUpdate.AddListener([this] { ++updates; });
    }
    void Unbind() {
        // Shut down, unbind, destroy, in this order: the singleton must not keep a pointer to a
        // service that is gone. Before the first Launch there is no service and the shutdown is
        // skipped.
        if (service) service->Shutdown();
        RemoteConfig::SetService(nullptr);
        service.reset();
    }
    // The log is cleared so that Logged sees the messages of this fetch alone. WaitIdle lets the
    // answer arrive, but the values and the update count change only in the engine frame after it.
    void FetchAndApply() {
        lines.clear();
        RemoteConfig::Instance().FetchConfigs();
        service->WaitIdle();
        engine.Step(1.0f / 60);
    }

    // Real time in frames of a quarter second (a frame is held to a third of a second at most).
    void Seconds(int seconds) {
        // A quarter is exact in binary floating point, so the steps add up without drift: 60
        // seconds are 240 frames.
        for (int i = 0; i < seconds * 4; ++i) engine.Step(0.25f);
    }

    std::unique_ptr<services::RemoteConfigService> service;
    int updates = 0;
};

TEST_F(RemoteConfigTest, TheThreeOriginsDefaultsThenRemoteThenTheCacheOfTheLastRun) {
    ServeValues({{"RemoteConfig_UpdateTime_int", 30}, {"ADGameLink_Show_bool", false},
                 {"PrivacyPolicy_URL_string", "https://policy.example/a"}});
    // With no server and nothing cached yet, each getter returns the default its caller passes: 60
    // and not the 30 in the file.
    server.reset();
    Launch();
    FetchAndApply();
    EXPECT_TRUE(Logged("No settings loaded this session; using default values."));
    EXPECT_EQ(RemoteConfig::GetInt(RemoteConfigKey::RemoteConfig_UpdateTime_int, 60), 60);
    EXPECT_TRUE(RemoteConfig::GetBool(RemoteConfigKey::ADGameLink_Show_bool, true));
    EXPECT_EQ(updates, 0);

    StartServer();
    Launch();
    FetchAndApply();
    EXPECT_TRUE(Logged("New settings loaded this session; update values accordingly."));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(RemoteConfig::GetInt(RemoteConfigKey::RemoteConfig_UpdateTime_int, 60), 30);
    EXPECT_FALSE(RemoteConfig::GetBool(RemoteConfigKey::ADGameLink_Show_bool, true));
    EXPECT_EQ(RemoteConfig::Instance().PrivacyPolicy_URL(), "https://policy.example/a");

    server.reset();
    Launch();
    EXPECT_EQ(RemoteConfig::GetInt(RemoteConfigKey::RemoteConfig_UpdateTime_int, 60), 30) << "read before any fetch";
    FetchAndApply();
    EXPECT_TRUE(Logged("No settings loaded this session; using cached values from a previous session."));
    // Launch set the count back to 0, and a fetch that falls back to the cache raises no update.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(RemoteConfig::GetInt(RemoteConfigKey::RemoteConfig_UpdateTime_int, 60), 30);
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeReadsAsItsDefault) {
    // One mismatch each: text for an int, a fraction for an int (2.5 is not cut to 2), a number
    // for a string.
    ServeValues({{"RemoteConfig_UpdateTime_int", "soon"}, {"ADGameLink_Icon_int", 2.5}, {"HideObjectList_string", 7}});
    Launch();
    FetchAndApply();
    EXPECT_EQ(RemoteConfig::GetInt(RemoteConfigKey::RemoteConfig_UpdateTime_int, 60), 60);
    EXPECT_EQ(RemoteConfig::GetInt(RemoteConfigKey::ADGameLink_Icon_int, 0), 0);
    EXPECT_EQ(RemoteConfig::GetString(RemoteConfigKey::HideObjectList_string, ""), "");
}

TEST_F(RemoteConfigTest, TheRefreshRepeatsAtTheIntervalTheValuesKnowAtEachFetch) {
    Launch();
    engine::GameObject& object = engine.CreateGameObject("RemoteConfigUpdate");
    auto& update = object.AddComponent<RemoteConfigUpdate>();
    engine.Step(1.0f / 60);  // starts: the first fetch
    service->WaitIdle();
    // The answer has arrived but no frame has applied it, so the interval is still 60 and no
    // update is counted.
    EXPECT_EQ(update.interval(), 60);
    EXPECT_EQ(updates, 0);
    engine.Step(1.0f / 60);
    EXPECT_EQ(updates, 1) << "the first fetch was not applied";

    ServeValues({{"RemoteConfig_UpdateTime_int", 20}});
    // With the short frames before and after, about 59.03 s have passed since the first fetch. The
    // further second below makes it about 60.03 s, past the interval.
    Seconds(59);
    service->WaitIdle();
    engine.Step(1.0f / 60);
    EXPECT_EQ(updates, 1) << "fetched before 60 s";
    Seconds(1);
    service->WaitIdle();
    engine.Step(1.0f / 60);
    EXPECT_EQ(updates, 2);
    // That fetch read the interval before its answer came; the next one reads 20.
    EXPECT_EQ(update.interval(), 60);
    // The interval of 60 s is still in force, so 61 s are needed to reach the next fetch, which
    // then reads the 20 applied by the one before.
    Seconds(61);
    service->WaitIdle();
    EXPECT_EQ(update.interval(), 20);
}

TEST_F(RemoteConfigTest, ARefreshDueDuringARunWaitsForItsEnd) {
    Launch();
    engine::GameObject& object = engine.CreateGameObject("RemoteConfigUpdate");
    object.AddComponent<RemoteConfigUpdate>();
    engine.Step(1.0f / 60);
    service->WaitIdle();
    engine.Step(1.0f / 60);
    ASSERT_EQ(updates, 1);

    // The hold is set by a static call and does not end with the fixture. The checks before its
    // release are EXPECTs, which do not leave the test when they fail, so the release is still
    // reached.
    RequestHold::Set(true);
    // Two intervals of 60 s pass under the hold, yet the count below is expected to go from 1 to 2
    // and not to 3: missed refreshes do not add up.
    Seconds(150);
    service->WaitIdle();
    engine.Step(1.0f / 60);
    EXPECT_EQ(updates, 1) << "fetched while a run was played";
    RequestHold::Set(false);
    // This frame lets the component see that the hold is gone and fetch; the frame after the wait
    // applies the answer.
    engine.Step(1.0f / 60);
    service->WaitIdle();
    engine.Step(1.0f / 60);
    EXPECT_EQ(updates, 2) << "the refresh due during the run did not come at its end";
}

TEST_F(RemoteConfigTest, TheHideListHidesEveryObjectWhoseKeyItHolds) {
    ServeValues({{"HideObjectList_string", "ShopButton,RankingButton"}});
    Launch();
    FetchAndApply();
    struct Case {
        const char* key;
        bool shown;
    };
    // "Ranking" is no entry of the list but a part of "RankingButton", and it is hidden too: a key
    // matches anywhere in the list's text. Case counts, so "shopbutton" stays shown.
    const Case cases[] = {{"ShopButton", false}, {"RankingButton", false}, {"Ranking", false},
                          {"", true}, {"Settings", true}, {"shopbutton", true}};
    for (const Case& c : cases) {
        engine::GameObject& object = engine.CreateGameObject(std::string("object ") + c.key);
        // The object is inactive while the component is added, so Key is set before the component
        // first runs.
        object.SetActive(false);
        object.AddComponent<RemoteConfig_DisableUI>().Key = c.key;
        object.SetActive(true);
        engine.Step(1.0f / 60);
        EXPECT_EQ(object.activeSelf(), c.shown) << c.key;
    }
}

TEST_F(RemoteConfigTest, AKoreanDeviceOpensTheKoreanAddresses) {
    Launch();
    auto& device = dynamic_cast<engine::DesktopDevice&>(engine.device());
    device.SetSystemLocale("ko_KR");
    EXPECT_EQ(RemoteConfig::Instance().PrivacyPolicy_URL(), RemoteConfig::Addresses().korPrivacyPolicy);
    EXPECT_EQ(RemoteConfig::Instance().Terms_URL(), RemoteConfig::Addresses().korTerms);
    // The address is chosen at each read: the locale changes with no new launch or fetch, and the
    // next call follows it.
    device.SetSystemLocale("de_DE");
    EXPECT_EQ(RemoteConfig::Instance().PrivacyPolicy_URL(), RemoteConfig::Addresses().privacyPolicy);
    EXPECT_EQ(RemoteConfig::Instance().Terms_URL(), RemoteConfig::Addresses().terms);
}

}  // namespace
}  // namespace zuli
