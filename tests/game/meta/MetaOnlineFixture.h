#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/content/ContentSource.h"
#include "game/data/SeasonCalendar.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/localisation/LocalStringComponents.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/meta/RegisterMetaComponents.h"
#include "game/online/RegisterOnlineComponents.h"
#include "game/online/account/AccountManager.h"
#include "game/online/ads/MobileAds.h"
#include "game/online/web/WebApiManager.h"
#include "game/online/web/WebRequest.h"
#include "server/GameServer.h"
#include "server/core/ServerClock.h"
#include "tests/game/frame/ScreenFixture.h"
#include "tests/game/online/OnlineFixture.h"

namespace zuli::metatest {

inline int64_t At(CivilDate date, int hour = 12) {
    return SeasonCalendar::DaysFromCivil(date) * SeasonCalendar::kSecondsPerDay + hour * 3600;
}

// The meta popups from their templates over the shipped tables, talking to the game server in
// this process over loopback HTTP as a signed-in user; the server's clock is the test's.
class MetaOnlineFixture : public screentest::ScreenFixture {
protected:
    explicit MetaOnlineFixture(int64_t now = At({2027, 1, 4})) : clock(now), folder(onlinetest::TestFolder("meta")) {
        RegisterLocalStringComponents(registry);
        RegisterOnlineComponents(registry);
        RegisterMetaComponents(registry);
        const auto source = content::FolderContent((screentest::SourceDir() / "content").string());
        EXPECT_TRUE(tables.Load(source.tables)) << tables.LastError();
        LocalString::SetTable(&tables.localstringList);
        LocalString::ForceInitialize(Language::en);
        MainThreadQueue::Bind(&engine.jobs());
        WebRequest::DestroyInstance();
        WebApiManager::DestroyInstance();
        // Each call well after the last: the duplicate guard has tests of its own.
        WebRequest::Instance().SetClock([t = 0.0]() mutable { return t += 2; });
        WebRequest::Instance().SetLogger(&engine.log());
        WebApiManager::Instance().SetLogger(&engine.log());
        // The advertisement buttons grant at once, as in the no-ads state.
        MobileAds::SetRemoveAD(true);
        account = &AccountManager::Instance();
        account->SetTables(&tables);
        StartServer();
    }
    ~MetaOnlineFixture() override {
        MobileAds::SetRemoveAD(false);
        WebRequest::DestroyInstance();
        WebApiManager::DestroyInstance();
        engine.jobs().RunAll();
        MainThreadQueue::Bind(nullptr);
        LocalString::SetTable(nullptr);
        server.reset();
    }

    void StartServer() {
        server::GameServerOptions options;
        options.settings.dataDir = folder / "server";
        options.settings.contentDir = screentest::SourceDir() / "content";
        options.settings.sessionRate = 0;
        options.settings.addressRate = 0;
        // The tests move the clock by days and weeks; the session outlives them (signing in
        // again has tests of its own).
        options.settings.sessionIdleSeconds = 400 * SeasonCalendar::kSecondsPerDay;
        options.readSettingsFile = false;
        options.clock = &clock;
        options.logSink = [](std::string_view) {};
        std::string error;
        server = server::GameServer::Start(options, error);
        ASSERT_TRUE(server) << error;
        WebSettings s;
        s.requestURL = server->Url();
        WebRequest::Instance().Configure(s);
    }

    // Frames until done holds; the answers come from the request layer's worker, so a short real
    // wait between frames lets them arrive (bounded).
    bool PumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 10000; ++i) {
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    bool PumpIdle() {
        return PumpUntil([] { return WebRequest::Instance().InFlight() == 0; });
    }

    // A new anonymous user, logged in, with the save loaded, as the title leaves it.
    void SignIn() {
        const nlohmann::json id = Post("identity/anonymous", nlohmann::json::object());
        ASSERT_TRUE(id.is_object());
        bool logged = false;
        WebApiManager::Instance().LoginAuth(TavorneWebApi::Login_Request{id.value("id_token", "")},
                                            [&] { logged = true; }, {});
        ASSERT_TRUE(PumpUntil([&] { return logged; }));
        LoadSave();
    }
    void LoadSave() {
        bool loaded = false;
        account->LoadUserDataToServer([&] { loaded = true; }, {});
        ASSERT_TRUE(PumpUntil([&] { return loaded; }));
    }

    // A call made by the test itself, beside the client under test.
    nlohmann::json Post(const std::string& path, const nlohmann::json& body, const std::string& session = "") {
        return onlinetest::PostTo(server->Port(), path, body, session);
    }

    template <class T>
    T* Open(PopupType type) {
        T* popup = UIPopupManager::Instance().ShowPopup<T>(type, true, true);
        EXPECT_NE(popup, nullptr) << templates.lastError();
        return popup;
    }

    server::ManualClock clock;
    std::filesystem::path folder;
    TableManager tables;
    std::unique_ptr<server::GameServer> server;
    AccountManager* account = nullptr;
};

}  // namespace zuli::metatest
