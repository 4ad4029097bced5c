#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/AppSession.h"
#include "engine/core/Engine.h"
#include "engine/input/SyntheticInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/meta/collection/Popup_Collection.h"
#include "game/online/account/AccountManager.h"
#include "server/GameServer.h"
#include "server/storage/ItemStore.h"
#include "server/storage/Storage.h"
#include "tests/app/ArrivalCalendar.h"
#include "tests/app/SessionSteps.h"

namespace zuli::app::collectiontest {

// The program's session standing in the lobby, signed in on its in-process server, with the
// user's collection set on that server's storage and the save loaded again, so the popup
// works on what the server holds. Frames are stepped and only drawn for a picture.
class CollectionSession : public ::testing::Test {
protected:
    void Open(bool run = false) {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        options.userData = std::string(build ? build : ".") + "/test-home/collection/" + test->name();
        std::filesystem::remove_all(options.userData);
        std::filesystem::create_directories(options.userData);
        options.run = run;
        options.autoplay = run;
        options.startScreens = false;  // straight to the lobby, signed in
        session = std::make_unique<AppSession>(options, Backend::Offscreen);
        std::string error;
        ASSERT_TRUE(session->Open(options, &error)) << error;
        session->loop.SetDrawing(false);
        if (run) return;
        ASSERT_TRUE(Until([] {
            const ScreenManager& screens = ScreenManager::Instance();
            return screens.currentState() == ScreenState::Lobby && !screens.isSwitching() &&
                   !AccountManager::Instance().UserData.uid.empty();
        }, 1200)) << "the session reaches the lobby signed in";
        ASSERT_TRUE(CloseArrivalCalendar(*session)) << "the calendar claims the day";
    }

    bool Until(const std::function<bool()>& done, int limit = 600) { return steps::Until(*session, done, limit); }
    void Frames(int n) { steps::Frames(*session, n); }

    TavorneWebApi::UserData_Response& save() { return AccountManager::Instance().UserData; }
    server::Database& db() { return session->online->server()->database(); }

    // Sets the server's counts to exactly these (items: costumes and pieces).
    void SetOnServer(bool friendCount, int32_t id, int64_t count) {
        auto tx = db().Begin(server::TxKind::Write);
        const std::string& uid = save().uid;
        const auto counts = friendCount ? server::ItemStore::Friends(*tx, uid) : server::ItemStore::Items(*tx, uid);
        int64_t now = 0;
        for (const auto& [at, n] : counts)
            if (at == id) now = n;
        if (friendCount) server::ItemStore::AddFriend(*tx, uid, id, count - now);
        else server::ItemStore::AddItem(*tx, uid, id, count - now);
        tx->Commit();
    }
    void SetItem(int32_t id, int64_t count) { SetOnServer(false, id, count); }
    void SetRescues(int32_t friendId, int64_t count) { SetOnServer(true, friendId, count); }

    // The save as the server has it now (past the duplicate-call guard of the last load).
    void Reload() {
        Frames(70);
        bool loaded = false;
        AccountManager::Instance().LoadUserDataToServer([&] { loaded = true; }, {});
        ASSERT_TRUE(Until([&] { return loaded; })) << "the save loads";
    }

    Popup_Collection* OpenCollection() {
        auto* popup = UIPopupManager::Instance().ShowPopup<Popup_Collection>(PopupType::Collection, true, false);
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->SetSubMarine();
        Frames(30);  // the pop-in
        return popup;
    }

    // A click of the mouse on the middle of the object, as SDL brings it, and a few frames
    // for what it started (the server's answer included).
    void Click(const engine::Component* target, int frames = 20) {
        ASSERT_NE(target, nullptr);
        const auto* rect = target->gameObject().GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        float x = 0, y = 0;
        for (const engine::Vector3& c : rect->GetWorldCorners()) x += c.x / 4, y += c.y / 4;
        const int height = session->loop.render().renderer().outputSize().height;
        session->Frame(GameLoop::kFixedFrameTime, [&](engine::InputSystem& input) {
            engine::SyntheticInput(input).Click(static_cast<int>(x), height - static_cast<int>(y));
        });
        Frames(frames);
    }

    bool Logged(std::string_view text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void KeepLog() {
        session->loop.engine().log().SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }

    AppOptions options;
    std::unique_ptr<AppSession> session;
    std::vector<std::string> lines;
};

}  // namespace zuli::app::collectiontest
