/*
 * Signs users in against a running server and checks what the game hears of it: success or fault
 * events, ID tokens, and the files that let the next start go on as the same user. Launch and Quit
 * stand for one program run, and calling Launch again is a restart with the same files. Answers
 * come from the service and the platform account and reach the listeners through the engine's
 * jobs, so tests alternate between draining those two and stepping frames. The fixture's clock
 * moves tokens past their life without waiting.
 */
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/online/auth/AuthManager.h"
#include "game/online/auth/AuthProviders.h"
#include "game/online/web/WebApiManager.h"
#include "game/online/web/WebRequest.h"
#include "services/auth/LocalPlatformAccount.h"
#include "services/auth/SecretFile.h"
#include "services/auth/ServerAuthService.h"
#include "tests/game/online/OnlineFixture.h"

namespace zuli {
namespace {

// Gives the permission bits, or 0 if the file can't be read; a missing file therefore fails a
// comparison with 0600.
unsigned ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return 0;
    return info.st_mode & 0777;
}

// The sign-in of one program run against the server: its service and platform account keep
// their files in the user data folder, as the program's do.
class AuthManagerTest : public onlinetest::OnlineFixture {
protected:
    // Launch needs the server's address, so the server comes first.
    AuthManagerTest() {
        StartServer();
        Launch();
    }
    ~AuthManagerTest() override { Quit(); }

    std::filesystem::path RememberFile() const { return folder / "user" / "identity.json"; }
    std::filesystem::path AccountFile() const { return folder / "user" / "platform_account.json"; }

    // A program start: a fresh service reading the remembered user, the manager initialised.
    void Launch() {
        // Ends the run before, if there was one, so that a second Launch acts as a restart. On the
        // first call both pointers are still null and Quit skips them.
        Quit();
        services::ServerAuthSettings settings;
        settings.baseUrl = Url();
        settings.rememberFile = RememberFile();
        // The service reads the fixture's clock, so clock.Advance makes its tokens age.
        settings.now = [this] { return clock.NowSeconds(); };
        service = std::make_unique<services::ServerAuthService>(settings);
        platform = std::make_unique<services::LocalPlatformAccount>(AccountFile());
        AuthManager::SetService(service.get());
        AuthManager_GooglePlayGames::SetPlatform(platform.get());
        AuthManager& auth = AuthManager::Instance();
        // The listeners are added before Initialize, so that they also hear the state change of
        // the start.
        auth.Event_AuthSuccess.AddListener([this](AuthProviderType t) { successes.push_back(t); });
        auth.Event_AuthFaulted.AddListener([this](AuthProviderType t) { faults.push_back(t); });
        auth.Event_IdTokenChanged.AddListener([this](const std::string& token) { tokens.push_back(token); });
        auth.Initialize();
        AuthManager_GooglePlayGames::InitGooglePlayGames();
    }
    void Quit() {
        // The order matters: the service and the platform account finish first, then they are
        // unbound, the jobs left in the queue are run, and the manager goes. Only then are the two
        // objects freed, so nothing still running can reach them.
        if (service) service->Shutdown();
        if (platform) platform->WaitIdle();
        AuthManager::SetService(nullptr);
        AuthManager_GooglePlayGames::SetPlatform(nullptr);
        engine.jobs().RunAll();  // jobs of the old run are dropped by the new binding
        AuthManager::DestroyInstance();
        service.reset();
        platform.reset();
        // Cleared last, because jobs run above may still have called the listeners. After a
        // restart the lists hold events of the new run alone.
        successes.clear();
        faults.clear();
        tokens.clear();
    }
    void Settle() {
        if (platform) platform->WaitIdle();
        if (service) service->WaitIdle();
    }
    // Settle is handed to the frame loop, so the wait follows the work of both services and not
    // the time it takes.
    bool Until(const std::function<bool()>& done) {
        return FramesUntil(done, [this] { Settle(); });
    }
    // The game server's session key for the ID token, as the login call gets it.
    std::string Login(const std::string& idToken) {
        auto answer = Post("zuli/auth/login", {{"idtoken", idToken}});
        // A refused login gives an empty key, which lets the tests ask for success or refusal with
        // empty().
        return answer.is_object() ? answer.value("session_key", "") : "";
    }

    std::unique_ptr<services::ServerAuthService> service;
    std::unique_ptr<services::LocalPlatformAccount> platform;
    std::vector<AuthProviderType> successes;
    std::vector<AuthProviderType> faults;
    std::vector<std::string> tokens;
};

TEST_F(AuthManagerTest, ANewUserSignsInAnonymouslyAndTheServerTakesItsToken) {
    // The start's state change has no user: the listeners hear an empty token.
    ASSERT_TRUE(Until([&] { return !tokens.empty(); }));
    EXPECT_EQ(tokens.front(), "");
    AuthManager& auth = AuthManager::Instance();
    auth.Signin(AuthProviderType::Anonymously);
    // Two tokens: the empty one of the start and the one of the new user.
    ASSERT_TRUE(Until([&] { return tokens.size() == 2; }));
    EXPECT_EQ(successes, std::vector{AuthProviderType::Anonymously});
    EXPECT_EQ(tokens.back(), auth.IDToken());
    ASSERT_TRUE(auth.User());
    EXPECT_EQ(auth.User()->provider, "anonymous");
    EXPECT_FALSE(Login(auth.IDToken()).empty());
    // The remembered user is a secret of this user alone.
    EXPECT_EQ(ModeOf(RememberFile()), 0600u);
    // The ID token lets its holder log in, so it must not turn up in a log line.
    for (const auto& line : lines) EXPECT_EQ(line.find(auth.IDToken()), std::string::npos) << line;
}

TEST_F(AuthManagerTest, TheTokenReachesTheGameThreadAFrameAfterTheServiceHasIt) {
    ASSERT_TRUE(Until([&] { return !tokens.empty(); }));
    AuthManager::Instance().Signin(AuthProviderType::Anonymously);
    // Sign-in answer, then the state change, then the token, each handed over to the game thread.
    int frames = 0;
    // Settle runs before each check, so the service is idle whenever the token is looked at. The
    // limit of ten frames ends the loop if no token comes, and the assertion below then fails.
    for (Settle(); AuthManager::Instance().IDToken().empty() && frames < 10; Settle()) {
        engine.Step(1.0f / 60);
        ++frames;
    }
    // The service thread has stored it; the game thread takes it over in the next frame and
    // tells the listeners in the one after.
    ASSERT_FALSE(AuthManager::Instance().IDToken().empty());
    // The token can already be read here, but the listeners have not been told. The count must
    // stay the same for one frame and grow by one in the next.
    const size_t before = tokens.size();
    engine.Step(1.0f / 60);
    EXPECT_EQ(tokens.size(), before) << "the token was delivered without waiting a frame";
    engine.Step(1.0f / 60);
    EXPECT_EQ(tokens.size(), before + 1);
}

TEST_F(AuthManagerTest, ThePlatformAccountKeepsItsSecretAndSignsInAsTheSameUserNextTime) {
    AuthManager& auth = AuthManager::Instance();
    auth.Signin(AuthProviderType::GooglePlayGames);
    // The success event and the token arrive separately, so the wait is for both.
    ASSERT_TRUE(Until([&] { return !successes.empty() && !auth.IDToken().empty(); }));
    EXPECT_EQ(successes, std::vector{AuthProviderType::GooglePlayGames});
    EXPECT_EQ(auth.User()->provider, "account");
    EXPECT_EQ(ModeOf(AccountFile()), 0600u);
    EXPECT_TRUE(Logged("인증에 성공하였습니다."));
    const std::string uid = auth.User()->uid;

    // Signed out and signed in again with the same machine's account: the same user.
    auth.SignOut();
    // The token is gone as soon as SignOut returns, while the user goes only after some frames.
    EXPECT_EQ(auth.IDToken(), "");
    ASSERT_TRUE(Until([&] { return !auth.User(); }));
    auth.Signin(AuthProviderType::GooglePlayGames);
    // The list still holds the first sign-in, so the second success makes two.
    ASSERT_TRUE(Until([&] { return successes.size() == 2 && !auth.IDToken().empty(); }));
    // Signing out leaves the platform account's file in place, and its secret leads to the same
    // uid.
    EXPECT_EQ(auth.User()->uid, uid);
    EXPECT_FALSE(Login(auth.IDToken()).empty());
}

TEST_F(AuthManagerTest, AReturningUserGetsItsTokenWithoutSigningIn) {
    AuthManager::Instance().Signin(AuthProviderType::Anonymously);
    ASSERT_TRUE(Until([&] { return !AuthManager::Instance().IDToken().empty(); }));
    const std::string uid = AuthManager::Instance().User()->uid;

    // A restart clears the lists, so the tokens below belong to the new run.
    Launch();
    ASSERT_TRUE(Until([&] { return !tokens.empty(); }));
    EXPECT_TRUE(successes.empty()) << "no provider sign-in ran";
    EXPECT_EQ(AuthManager::Instance().User()->uid, uid);
    // With a remembered user the very first state change brings a token; for a new user it brings
    // an empty string.
    EXPECT_FALSE(tokens.front().empty());
    EXPECT_FALSE(Login(tokens.front()).empty());
}

TEST_F(AuthManagerTest, ATokenNearItsEndIsRefreshedAndTheOldRefreshTokenIsUsedUp) {
    AuthManager::Instance().Signin(AuthProviderType::Anonymously);
    ASSERT_TRUE(Until([&] { return !AuthManager::Instance().IDToken().empty(); }));
    const std::string first = AuthManager::Instance().IDToken();
    // Read before the refresh, which replaces the refresh token; the old one is needed at the end.
    const auto remembered = nlohmann::json::parse(*services::SecretFile::Read(RememberFile()));

    clock.Advance(3600);  // the ID token's life
    std::optional<std::string> refreshed;
    service->GetIdToken(false, [&](services::AuthOutcome outcome, const std::string& token, const std::string&) {
        if (outcome == services::AuthOutcome::Succeeded) refreshed = token;
    });
    // The callback writes to a local and needs no frame, so it has run once the service is idle.
    service->WaitIdle();
    ASSERT_TRUE(refreshed);
    EXPECT_NE(*refreshed, first);
    EXPECT_FALSE(Login(*refreshed).empty());
    // The server refuses the token by its age, and Login turns the refusal into an empty key.
    EXPECT_TRUE(Login(first).empty()) << "the expired token still logs in";
    // The refresh token turns over: the old one is refused now.
    Post("identity/refresh", {{"refresh_token", remembered["refresh_token"]}});
    EXPECT_EQ(lastStatus, 401);
}

TEST_F(AuthManagerTest, AnExpiredSessionLogsInAgainWithAFreshTokenAfterTheOldOneHasRunOut) {
    WebSettings settings;
    settings.requestURL = Url();
    // WebRequest doesn't go through the service made in Launch, so it has to be given the server's
    // address itself.
    WebRequest::Instance().Configure(settings);
    AuthManager::Instance().Signin(AuthProviderType::Anonymously);
    ASSERT_TRUE(Until([&] { return !AuthManager::Instance().IDToken().empty(); }));
    const std::string first = AuthManager::Instance().IDToken();

    clock.Advance(2 * 3600);  // past the ID token's hour
    // The server doesn't know this key, so the next call is refused and sets off a new login.
    WebRequest::Instance().SetSessionKey("expired-session-key");
    bool failed = false;
    WebRequest::Instance().RequestAsync("zuli/auth/load", "{}", {}, [&](const std::string&) { failed = true; });
    // The call itself ends in its failure callback and is not repeated for the caller; the new
    // session key comes on its own, so the wait is for both. Settle is part of the check because
    // the fresh ID token comes from the auth service.
    ASSERT_TRUE(PumpUntil([&] {
        Settle();
        return failed && WebRequest::Instance().sessionKey != "expired-session-key";
    }));
    EXPECT_NE(AuthManager::Instance().IDToken(), first);
    // The new key is the server's: the same call goes through with it.
    bool loaded = false;
    WebRequest::Instance().RequestAsync("zuli/auth/load", "{}", [&](const WebRequest::Json&) { loaded = true; }, {}, 0);
    // A network error also ends the wait, so the expectation below is what tells success from
    // failure.
    ASSERT_TRUE(PumpUntil([&] { return loaded || WebRequest::Instance().IsNetworkError(); }));
    EXPECT_TRUE(loaded);
    // Quit destroys the AuthManager alone, so these two singletons are ended here.
    WebRequest::DestroyInstance();
    WebApiManager::DestroyInstance();
}

TEST_F(AuthManagerTest, SigningOutForgetsTheUserSoTheNextStartSignsInAgain) {
    AuthManager::Instance().Signin(AuthProviderType::Anonymously);
    ASSERT_TRUE(Until([&] { return !AuthManager::Instance().IDToken().empty(); }));
    // Read before SignOut, because signing out deletes the file.
    const auto remembered = nlohmann::json::parse(*services::SecretFile::Read(RememberFile()));
    AuthManager::Instance().SignOut();
    EXPECT_EQ(AuthManager::Instance().IDToken(), "");
    // No frame is needed: the file is removed and the refresh token given back to the server by
    // the time the service is idle.
    Settle();
    EXPECT_FALSE(std::filesystem::exists(RememberFile()));
    Post("identity/refresh", {{"refresh_token", remembered["refresh_token"]}});
    EXPECT_EQ(lastStatus, 401) << "the server still takes the signed-out refresh token";

    Launch();
    ASSERT_TRUE(Until([&] { return !tokens.empty(); }));
    // As on a first start, the listeners hear an empty token, because no user is remembered.
    EXPECT_EQ(tokens.front(), "");
    EXPECT_FALSE(AuthManager::Instance().User());
}

TEST_F(AuthManagerTest, GameCenterIsRegisteredButFailsAndAnUnknownProviderIsOnlyLogged) {
    AuthManager& auth = AuthManager::Instance();
    for (auto type : {AuthProviderType::Anonymously, AuthProviderType::GooglePlayGames, AuthProviderType::AppleGameCenter})
        EXPECT_TRUE(auth.HasProvider(type));
    auth.Signin(AuthProviderType::AppleGameCenter);
    // The fault is heard within the Signin call, without a frame or an answer from the server.
    EXPECT_EQ(faults, std::vector{AuthProviderType::AppleGameCenter});
    // The value 7 belongs to none of the three registered providers. It leaves a log line but no
    // event, so the number of faults stays at 1.
    auth.Signin(static_cast<AuthProviderType>(7));
    EXPECT_TRUE(Logged("인증 공급자를 찾을수 없습니다:"));
    EXPECT_EQ(faults.size(), 1u);
}

TEST_F(AuthManagerTest, SignInWithTheServerDownFails) {
    // The server goes after Launch, so the manager is already set up and only the sign-ins meet
    // the missing server.
    server.reset();
    AuthManager::Instance().Signin(AuthProviderType::Anonymously);
    AuthManager::Instance().Signin(AuthProviderType::GooglePlayGames);
    ASSERT_TRUE(Until([&] { return faults.size() == 2; }));
    // The faults come in the order of the sign-ins, although the second one goes by way of the
    // platform account.
    EXPECT_EQ(faults, (std::vector{AuthProviderType::Anonymously, AuthProviderType::GooglePlayGames}));
    EXPECT_TRUE(AuthManager::Instance().IDToken().empty());
    EXPECT_TRUE(Logged("SignInWithCredentialAsync encountered an error: "));
}

}  // namespace
}  // namespace zuli
