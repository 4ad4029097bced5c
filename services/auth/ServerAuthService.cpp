/*
 * Signs a user in by posting JSON to the identity paths, and keeps the user and both tokens in
 * memory and the refresh token on disk as well. Sign-in and refresh run as jobs on the worker:
 * Call does the exchange, Take stores the result, the caller's callback runs, and then the
 * listeners. One mutex guards the user, the tokens and the listeners, because CurrentUser and
 * SignOut touch them from the calling thread. It is released before network calls, file writes and
 * listeners.
 */
#include "services/auth/ServerAuthService.h"

#include <chrono>
#include <utility>

#include "services/auth/SecretFile.h"

namespace zuli::services {

namespace {

using Json = nlohmann::json;

constexpr int64_t kUnknownTokenLife = 300;  // seconds, for a token whose end cannot be read

// Collects six bits per character and emits a byte once eight are waiting. For "eyJ" the digits
// are 30, 50 and 9: after 'y' twelve bits are held and the top eight give '{', and after 'J' ten
// are held and give '"', with two left over. Padding ends the text, leftover bits are dropped, and
// the '+' and '/' of ordinary Base64 count as errors.
std::optional<std::string> Base64UrlDecode(const std::string& text) {
    std::string out;
    int bits = 0;
    uint32_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= 'A' && c <= 'Z') digit = c - 'A';
        else if (c >= 'a' && c <= 'z') digit = c - 'a' + 26;
        else if (c >= '0' && c <= '9') digit = c - '0' + 52;
        else if (c == '-') digit = 62;
        else if (c == '_') digit = 63;
        else if (c == '=') break;
        else return std::nullopt;
        value = (value << 6) | static_cast<uint32_t>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((value >> bits) & 0xFF));
        }
    }
    return out;
}

std::string StringField(const Json& body, const char* name) {
    auto it = body.find(name);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<int64_t> TokenExpiry(const std::string& token) {
    const size_t first = token.find('.');
    const size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos) return std::nullopt;
    // Only the middle part is decoded: in "aaa.bbb.ccc" the dots are at 3 and 7, so substr(4, 3)
    // gives "bbb".
    auto claims = Base64UrlDecode(token.substr(first + 1, second - first - 1));
    if (!claims) return std::nullopt;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next check.
    Json json = Json::parse(*claims, nullptr, false);
    if (!json.is_object() || !json.contains("exp") || !json["exp"].is_number_integer()) return std::nullopt;
    return json["exp"].get<int64_t>();
}

namespace {

// The remembered user and its refresh token; nothing for a missing or broken file.
std::optional<std::pair<AuthUser, std::string>> ReadRemembered(const std::filesystem::path& file) {
    auto text = SecretFile::Read(file);
    if (!text) return std::nullopt;
    Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const std::string uid = StringField(json, "uid");
    const std::string refresh = StringField(json, "refresh_token");
    // Both are needed to go on without a new sign-in; a missing provider is tolerated and reads as
    // empty.
    if (uid.empty() || refresh.empty()) return std::nullopt;
    return std::pair{AuthUser{uid, StringField(json, "provider")}, refresh};
}

}  // namespace

std::optional<AuthUser> ServerAuthService::RememberedUser(const std::filesystem::path& rememberFile) {
    auto remembered = ReadRemembered(rememberFile);
    if (!remembered) return std::nullopt;
    return remembered->first;
}

ServerAuthService::ServerAuthService(ServerAuthSettings settings) : settings_(std::move(settings)) {
    // The remembered user: it is signed in, its ID token is fetched when first asked for.
    if (auto remembered = ReadRemembered(settings_.rememberFile)) {
        // idToken_ stays empty here, which is what sends the first GetIdToken to the refresh path.
        user_ = remembered->first;
        refreshToken_ = remembered->second;
    }
}

// The queued jobs use this object's members, so they must finish before any member is destroyed.
ServerAuthService::~ServerAuthService() { Shutdown(); }

int64_t ServerAuthService::Now() const {
    if (settings_.now) return settings_.now();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void ServerAuthService::SetListeners(std::function<void()> stateChanged, std::function<void()> idTokenChanged) {
    {
        std::lock_guard lock(mutex_);
        stateChanged_ = std::move(stateChanged);
        idTokenChanged_ = std::move(idTokenChanged);
    }
    // Tells the new listener the present state once, on the worker, so a user restored by the
    // constructor is announced too.
    worker_.Post([this] { RaiseStateChanged(); });
}

void ServerAuthService::RaiseStateChanged() {
    std::function<void()> listener;
    {
        std::lock_guard lock(mutex_);
        listener = stateChanged_;
    }
    // Called on a copy and outside the lock, since the mutex is not recursive and a listener may
    // well call CurrentUser.
    if (listener) listener();
}

void ServerAuthService::RaiseIdTokenChanged() {
    std::function<void()> listener;
    {
        std::lock_guard lock(mutex_);
        listener = idTokenChanged_;
    }
    if (listener) listener();
}

ServerAuthService::Answer ServerAuthService::Call(const std::string& path, const std::string& body) const {
    Answer answer;
    const HttpAnswer http =
        HttpPost(settings_.baseUrl + path, body, {{"Content-Type", "application/json"}}, settings_.http);
    if (!http.sent) {
        answer.error = path + ": " + http.error;
        return answer;
    }
    // Kept apart from other failures because GetIdToken forgets the user on a 401 but not on a
    // lost connection or a 500.
    if (http.status == 401) {
        answer.refused = true;
        answer.error = path + ": refused (401)";
        return answer;
    }
    if (http.status < 200 || http.status >= 300) {
        answer.error = path + ": HTTP " + std::to_string(http.status);
        return answer;
    }
    answer.body = Json::parse(http.body, nullptr, false);
    if (!answer.body.is_object()) {
        answer.error = path + ": the answer is not a JSON object";
        return answer;
    }
    answer.ok = true;
    return answer;
}

bool ServerAuthService::Take(const Answer& answer, const std::string& path, std::string* error) {
    const std::string uid = StringField(answer.body, "uid");
    const std::string idToken = StringField(answer.body, "id_token");
    const std::string refresh = StringField(answer.body, "refresh_token");
    // Checked before anything is stored, so an incomplete answer leaves the former user and tokens
    // untouched.
    if (uid.empty() || idToken.empty() || refresh.empty()) {
        if (error) *error = path + ": the answer lacks uid, id_token or refresh_token";
        return false;
    }
    // A token with no readable end gets a short assumed life: taken at 1000 it ends at 1300, and
    // with the default margin of 60 GetIdToken hands it out until 1240.
    const int64_t end = TokenExpiry(idToken).value_or(Now() + kUnknownTokenLife);
    std::string provider;
    {
        std::lock_guard lock(mutex_);
        idTokenEnd_ = end;
        // The sign-in path decides the provider; a refresh keeps the one the user already has.
        provider = path == "identity/account" ? "account" : path == "identity/anonymous" ? "anonymous"
                                                          : (user_ ? user_->provider : std::string());
        user_ = AuthUser{uid, provider};
        idToken_ = idToken;
        refreshToken_ = refresh;
    }
    // Remember locks the mutex itself, so it has to come after the block above. It runs after a
    // refresh too, since the answer brings a refresh token that replaces the stored one.
    Remember();
    return true;
}

void ServerAuthService::Remember() {
    Json json;
    {
        std::lock_guard lock(mutex_);
        if (!user_) return;
        json = {{"uid", user_->uid}, {"provider", user_->provider}, {"refresh_token", refreshToken_}};
    }
    // The result is ignored: the user stays signed in for this run even when the file cannot be
    // written.
    SecretFile::Write(settings_.rememberFile, json.dump(), nullptr);
}

void ServerAuthService::Forget() {
    {
        std::lock_guard lock(mutex_);
        user_.reset();
        idToken_.clear();
        idTokenEnd_ = 0;
        refreshToken_.clear();
    }
    SecretFile::Remove(settings_.rememberFile);
}

void ServerAuthService::SignInAt(const std::string& path, const std::string& body, AuthDone done) {
    worker_.Post([this, path, body, done = std::move(done)] {
        const Answer answer = Call(path, body);
        std::string error = answer.error;
        const bool ok = answer.ok && Take(answer, path, &error);
        // The callback comes before the listeners, and by then Take has stored the user. A failed
        // sign-in raises no listener, because whoever was signed in still is.
        if (done) done(ok ? AuthOutcome::Succeeded : AuthOutcome::Failed, ok ? std::string() : error);
        if (!ok) return;
        RaiseStateChanged();
        RaiseIdTokenChanged();
    });
}

void ServerAuthService::SignInAnonymously(AuthDone done) { SignInAt("identity/anonymous", "{}", std::move(done)); }

void ServerAuthService::SignInWithCredential(const AuthCredential& credential, AuthDone done) {
    if (credential.provider != "account") {
        // Even this immediate failure goes through the worker, so the callback runs on the same
        // thread and in the same order as the others, not inside the caller's own call.
        worker_.Post([done = std::move(done), provider = credential.provider] {
            if (done) done(AuthOutcome::Failed, "no sign-in for the provider \"" + provider + "\"");
        });
        return;
    }
    const Json body = {{"account", credential.account}, {"secret", credential.secret}};
    SignInAt("identity/account", body.dump(), std::move(done));
}

void ServerAuthService::SignOut() {
    std::string refresh;
    {
        std::lock_guard lock(mutex_);
        // Copied first, because Forget clears the token that the server call below still needs.
        refresh = refreshToken_;
    }
    // Done on the calling thread, so CurrentUser is already empty when SignOut returns, however
    // long the server takes.
    Forget();
    worker_.Post([this, refresh] {
        // The server forgets the token too; a failure here leaves only an unused token behind.
        if (!refresh.empty()) Call("identity/signout", Json{{"refresh_token", refresh}}.dump());
        RaiseStateChanged();
    });
}

std::optional<AuthUser> ServerAuthService::CurrentUser() const {
    std::lock_guard lock(mutex_);
    return user_;
}

void ServerAuthService::GetIdToken(bool forceRefresh, TokenDone done) {
    worker_.Post([this, forceRefresh, done = std::move(done)] {
        std::string token;
        std::string refresh;
        {
            std::lock_guard lock(mutex_);
            if (!user_) {
                if (done) done(AuthOutcome::Failed, "", "no signed-in user");
                return;
            }
            // The state is looked at when the job runs, not when it was posted, so of two requests
            // in a row the second can use the token the first one fetched. With an end of 1300 and
            // a margin of 60, a token still serves at 1239 but is refreshed at 1240. Leaving token
            // empty is the sign that a refresh is needed.
            if (!forceRefresh && !idToken_.empty() && Now() + settings_.refreshMarginSeconds < idTokenEnd_)
                token = idToken_;
            refresh = refreshToken_;
        }
        if (!token.empty()) {
            if (done) done(AuthOutcome::Succeeded, token, "");
            return;
        }
        const Answer answer = Call("identity/refresh", Json{{"refresh_token", refresh}}.dump());
        std::string error = answer.error;
        if (answer.ok && Take(answer, "identity/refresh", &error)) {
            {
                std::lock_guard lock(mutex_);
                token = idToken_;
            }
            if (done) done(AuthOutcome::Succeeded, token, "");
            RaiseIdTokenChanged();
            return;
        }
        if (answer.refused) {
            // The remembered identity is gone on the server: sign-in starts over.
            Forget();
            if (done) done(AuthOutcome::Failed, "", error);
            RaiseStateChanged();
            return;
        }
        // Any other failure keeps the user and the refresh token, so a later call can try again.
        if (done) done(AuthOutcome::Failed, "", error);
    });
}

}  // namespace zuli::services
