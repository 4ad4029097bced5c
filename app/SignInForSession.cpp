#include "app/SignInForSession.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "game/online/web/WebRequest.h"
#include "game/wire/ServiceRecords.h"

namespace zuli::app {

namespace {

using Json = nlohmann::ordered_json;

std::string& IdToken() {
    static std::string token;
    return token;
}

std::filesystem::path IdentityFile(const std::filesystem::path& userData) { return userData / "signin_standin.json"; }

Json ReadIdentity(const std::filesystem::path& userData) {
    std::ifstream in(IdentityFile(userData), std::ios::binary);
    if (!in) return Json::object();
    std::stringstream text;
    text << in.rdbuf();
    Json j = Json::parse(text.str(), nullptr, false);
    return j.is_object() ? j : Json::object();
}

void Remember(const std::filesystem::path& userData, const TavorneWebApi::Identity_Response& id) {
    const std::filesystem::path file = IdentityFile(userData);
    std::string error;
    const Json j = {{"uid", id.uid}, {"refresh_token", id.refresh_token}};
    if (!engine::WriteFileAtomically(file, j.dump(), error)) return;
    chmod(file.c_str(), 0600);  // the refresh token signs in as this user
}

void Anonymous(const std::filesystem::path& userData, std::function<void(const std::string&, const std::string&)> done);

void Answered(const std::filesystem::path& userData, const Json& answer,
              const std::function<void(const std::string&, const std::string&)>& done) {
    if (!answer.is_object()) return;  // a dropped duplicate
    TavorneWebApi::Identity_Response id;
    try {
        id = wire::FromJson<TavorneWebApi::Identity_Response>(answer);
    } catch (const std::exception&) {
        done({}, {});
        return;
    }
    Remember(userData, id);
    IdToken() = id.id_token;
    done(id.uid, id.id_token);
}

void Anonymous(const std::filesystem::path& userData, std::function<void(const std::string&, const std::string&)> done) {
    WebRequest::Instance().RequestAsync(
        "identity/anonymous", "{}", [userData, done](const Json& a) { Answered(userData, a, done); },
        [done](const std::string&) { done({}, {}); }, 0.0f);
}

}  // namespace

const std::string& SessionIdToken() { return IdToken(); }

std::string RememberedUid(const std::filesystem::path& userData) {
    const Json j = ReadIdentity(userData);
    return j.contains("uid") && j["uid"].is_string() ? j["uid"].get<std::string>() : std::string();
}

void SignInForSession(const std::filesystem::path& userData,
                      std::function<void(const std::string& uid, const std::string& idToken)> done) {
    WebRequest::Instance().SetIdTokenSource([] { return IdToken(); });
    const Json j = ReadIdentity(userData);
    if (!j.contains("refresh_token") || !j["refresh_token"].is_string()) {
        Anonymous(userData, std::move(done));
        return;
    }
    TavorneWebApi::Refresh_Request request{j["refresh_token"].get<std::string>()};
    WebRequest::Instance().RequestAsync(
        "identity/refresh", wire::ToText(request), [userData, done](const Json& a) { Answered(userData, a, done); },
        [userData, done](const std::string& body) {
            // An answer refusing the token (the server's users were reset) starts a new user;
            // no answer at all means the server is away, and the remembered one waits.
            if (!body.empty()) Anonymous(userData, done);
            else done({}, {});
        },
        0.0f);
}

}  // namespace zuli::app
