/*
 * Checks how UI objects follow the state of the request layer: guarded buttons grey out while it
 * is offline, and an error mark shows after a failed request. A test brings the WebRequest
 * singleton into a state by setting a session key, calling a path or stopping the server, then
 * steps the engine so that the guards hear of it, and reads the widgets. The singleton is
 * destroyed after each test, so its key and error state do not pass to the next one.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/online/guards/UIDisableOffline.h"
#include "game/online/guards/UINetworkErrorCheck.h"
#include "game/online/web/WebRequest.h"
#include "tests/game/online/OnlineFixture.h"

namespace zuli {
namespace {

// The guards on objects of an engine, with the request layer talking to the game server.
class OfflineGuardsTest : public onlinetest::OnlineFixture {
protected:
    OfflineGuardsTest() {
        StartServer();
        WebSettings settings;
        settings.requestURL = Url();
        WebRequest::Instance().Configure(settings);
    }
    ~OfflineGuardsTest() override { WebRequest::DestroyInstance(); }

    struct Guarded {
        engine::GameObject* object;
        engine::Button* button;
        engine::CanvasGroup* group;
    };
    Guarded MakeButton(const std::string& name, bool active = true) {
        engine::GameObject& object = engine.CreateGameObject(name);
        // Built while inactive, so that the guard first runs with the Button and the CanvasGroup
        // already beside it. The step then lets it set its first look.
        object.SetActive(false);
        auto& button = object.AddComponent<engine::Button>();
        auto& group = object.AddComponent<engine::CanvasGroup>();
        object.AddComponent<UIDisableOffline>();
        object.SetActive(active);
        engine.Step(1.0f / 60);
        return {&object, &button, &group};
    }
    // Both signs have to agree: a button changed only in part is neither Greyed nor Usable. The
    // two alpha values are exact floats, so == is enough.
    static bool Greyed(const Guarded& g) { return !g.button->interactable() && g.group->alpha() == 0.5f; }
    static bool Usable(const Guarded& g) { return g.button->interactable() && g.group->alpha() == 1.0f; }

    // One call through the request layer, answered on the game thread.
    void Call(const std::string& path) {
        bool ended = false;
        // Either callback ends the wait, so a call that is meant to fail returns just as one that
        // succeeds.
        WebRequest::Instance().RequestAsync(path, "{}", [&](const WebRequest::Json&) { ended = true; },
                                            [&](const std::string&) { ended = true; }, 0);
        ASSERT_TRUE(PumpUntil([&] { return ended; })) << path << " was never answered";
        engine.Step(1.0f / 60);  // the network-state event of that answer
    }
    void LogIn() {
        auto identity = Post("identity/anonymous", nlohmann::json::object());
        auto login = Post("zuli/auth/login", {{"idtoken", identity["id_token"]}});
        // The key is handed to the request layer directly, without WebApiManager's login.
        WebRequest::Instance().SetSessionKey(login["session_key"].get<std::string>());
    }
};

TEST_F(OfflineGuardsTest, BeforeLoginEveryGuardedButtonIsGreyedOut) {
    // No request has gone through the layer yet: a guard starts greyed out and does not wait for a
    // first failure.
    Guarded a = MakeButton("Shop"), b = MakeButton("Ranking");
    EXPECT_TRUE(Greyed(a));
    EXPECT_TRUE(Greyed(b));
}

TEST_F(OfflineGuardsTest, AFailedRequestGreysEveryActiveButtonAndTheNextSuccessRestoresThem) {
    LogIn();
    Guarded a = MakeButton("Shop"), b = MakeButton("Ranking");
    // The buttons have to be usable first, or the greying below would not show as a change.
    Call("zuli/version");
    ASSERT_TRUE(Usable(a));
    ASSERT_TRUE(Usable(b));

    Call("zuli/no/such/path");  // a 404: an HTTP error
    EXPECT_TRUE(Greyed(a));
    EXPECT_TRUE(Greyed(b));
    // One made while offline starts greyed out.
    Guarded c = MakeButton("Attendance");
    EXPECT_TRUE(Greyed(c));

    // The third button has been grey since it was made; the same success reaches it as well.
    Call("zuli/version");
    EXPECT_TRUE(Usable(a));
    EXPECT_TRUE(Usable(b));
    EXPECT_TRUE(Usable(c));
}

TEST_F(OfflineGuardsTest, TheErrorMarkShowsOnlyWhileTheLastRequestFailed) {
    LogIn();
    engine::GameObject& parent = engine.CreateGameObject("Lobby");
    engine::GameObject& mark = engine.CreateGameObject("NetworkError", &parent);
    mark.AddComponent<UINetworkErrorCheck>();
    engine.Step(1.0f / 60);
    // The mark is created active and hides itself in its first frame when there is no error.
    EXPECT_FALSE(mark.activeSelf()) << "shown with no error";

    server.reset();
    Call("zuli/version");
    ASSERT_TRUE(WebRequest::Instance().IsNetworkError());
    EXPECT_FALSE(mark.activeSelf()) << "a hidden mark has stopped listening";
    // No new request is made here: the mark finds the error state that WebRequest still holds when
    // it becomes active again.
    mark.SetActive(true);  // its parent shows it again
    engine.Step(1.0f / 60);
    EXPECT_TRUE(mark.activeSelf());
}

}  // namespace
}  // namespace zuli
