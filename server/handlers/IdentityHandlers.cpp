/*
 * Issues the ID token and refresh token that a client holds before it has a game session.
 * Anonymous creation, account sign-in and refresh differ only in how they arrive at a uid; all
 * three end in Issue, which signs the one token and has the store issue the other. SignOut revokes
 * a refresh token.
 */
#include "game/wire/ServiceRecords.h"
#include "server/core/ServerServices.h"
#include "server/handlers/Handlers.h"
#include "server/identity/IdentityStore.h"

namespace zuli::server {

namespace {

constexpr size_t kMaxAccount = 64;
constexpr size_t kMinSecret = 8;
constexpr size_t kMaxSecret = 256;

Reply Issue(const RequestContext& ctx, Transaction& tx, const std::string& uid, const std::string& provider) {
    TavorneWebApi::Identity_Response answer;
    answer.uid = uid;
    // The token's end is the request time plus the configured lifetime: with 3600 seconds, one
    // signed at 10000 runs to 13600.
    answer.id_token = ctx.services->signer->Sign(
        {uid, provider, ctx.now, ctx.now + ctx.services->settings.idTokenSeconds});
    answer.refresh_token = IdentityStore::IssueRefreshToken(tx, uid, ctx.now);
    return Reply::Ok(answer);
}

Reply Anonymous(const RequestContext& ctx, Transaction& tx, const Json&) {
    return Issue(ctx, tx, IdentityStore::CreateAnonymous(tx, ctx.now), "anonymous");
}

bool IsAccountName(const std::string& name) {
    if (name.empty() || name.size() > kMaxAccount) return false;
    // The unsigned type matters: where char is signed, bytes from 0x80 up, as in UTF-8 names,
    // would be negative and fail the test below. As it is they pass, while a space (0x20) is
    // refused.
    for (unsigned char c : name) {
        if (c < 0x21 || c == 0x7F) return false;  // printable, no spaces
    }
    return true;
}

Reply Account(const RequestContext& ctx, Transaction& tx, const Json& body) {
    auto request = wire::FromJson<TavorneWebApi::AccountSignIn_Request>(body);
    if (!IsAccountName(request.account))
        return Reply::BadRequest("account: expected 1 to 64 printable characters without spaces");
    // Both bounds are inclusive and count bytes, so sizes 8 and 256 pass and 7 and 257 do not.
    if (request.secret.size() < kMinSecret || request.secret.size() > kMaxSecret)
        return Reply::BadRequest("secret: expected 8 to 256 characters");
    auto signIn = IdentityStore::SignInAccount(tx, request.account, request.secret, ctx.now);
    // WrongSecret is the one result refused here; any other goes on to Issue with the uid it came
    // with.
    if (signIn.result == IdentityStore::AccountResult::WrongSecret)
        return Reply::Unauthorized("the account's secret does not match");
    return Issue(ctx, tx, signIn.uid, "account");
}

Reply Refresh(const RequestContext& ctx, Transaction& tx, const Json& body) {
    auto request = wire::FromJson<TavorneWebApi::Refresh_Request>(body);
    if (request.refresh_token.empty()) return Reply::BadRequest("refresh_token: missing");
    // A refresh token is used once; the answer carries the next one.
    auto uid = IdentityStore::UseRefreshToken(tx, request.refresh_token);
    if (!uid) return Reply::Unauthorized("unknown or used refresh token");
    // The request carries only the refresh token, so the provider named in the new ID token is
    // looked up from the uid.
    return Issue(ctx, tx, *uid, IdentityStore::ProviderOf(tx, *uid));
}

Reply SignOut(const RequestContext&, Transaction& tx, const Json& body) {
    auto request = wire::FromJson<TavorneWebApi::Refresh_Request>(body);
    if (request.refresh_token.empty()) return Reply::BadRequest("refresh_token: missing");
    // No result is checked, so the answer does not tell whether the token was known.
    IdentityStore::RevokeRefreshToken(tx, request.refresh_token);
    return Reply::Ok(Json{{"err_code", 0}, {"err_msg", ""}});
}

}  // namespace

void RegisterIdentityHandlers(HandlerRegistry& registry) {
    registry.Add({"identity/anonymous", Auth::None, TxKind::Write, Anonymous});
    registry.Add({"identity/account", Auth::None, TxKind::Write, Account});
    registry.Add({"identity/refresh", Auth::None, TxKind::Write, Refresh});
    registry.Add({"identity/signout", Auth::None, TxKind::Write, SignOut});
}

}  // namespace zuli::server
