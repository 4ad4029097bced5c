/*
 * Turns a verified ID token into a game session and then serves the user's save. Login creates the
 * user on the first visit, with the start coins, and answers with a session key. Load runs under a
 * session and gathers the save from the user row, the wallet and the item store before
 * FillMetaSave adds to it.
 */
#include <algorithm>
#include <limits>

#include "game/wire/RequestRecords.h"
#include "game/wire/ResponseRecords.h"
#include "server/core/ServerServices.h"
#include "server/handlers/Handlers.h"
#include "server/rules/RuleOutcome.h"
#include "server/rules/UserSaveExtras.h"
#include "server/storage/ItemStore.h"
#include "server/storage/SessionStore.h"
#include "server/storage/UserStore.h"
#include "server/storage/Wallet.h"

namespace zuli::server {

namespace {

// A new user's display name until the meta game lets them choose one.
std::string DefaultName(const std::string& uid) { return "Diver-" + uid.substr(0, 6); }

Reply Login(const RequestContext& ctx, Transaction& tx, const Json& body) {
    auto request = wire::FromJson<TavorneWebApi::Login_Request>(body);
    // This path has no session to supply ctx.uid, so the uid used from here on is the one in the
    // verified token.
    auto claims = ctx.services->signer->Verify(request.idtoken, ctx.now);
    if (!claims) return Reply::Unauthorized("the ID token is not valid");
    // The start coins hang on Create reporting a new user, so later logins do not book them again.
    if (UserStore::Create(tx, claims->uid, DefaultName(claims->uid), ctx.now)) {
        if (!Wallet::Apply(tx, claims->uid, Currency::Coin, ctx.services->settings.startCoin, "start", ctx.requestId,
                           ctx.now))
            return Reply::Error(500, "the start coins do not fit a balance");
    }
    // Reading the row back gives a returning user the stored name instead of the default one.
    auto user = UserStore::Find(tx, claims->uid);
    TavorneWebApi::Login_Response answer;
    answer.token.uid = claims->uid;
    answer.session_key = SessionStore::Create(tx, claims->uid, ctx.now);
    answer.name = user->name;
    return Reply::Ok(answer);
}

Reply Load(const RequestContext& ctx, Transaction& tx, const Json&) {
    auto user = UserStore::Find(tx, ctx.uid);
    // The fields below are read through `user`, so a session whose user row is gone has to stop
    // here.
    if (!user) return Reply::Unauthorized("unknown user");
    TavorneWebApi::UserData_Response save;
    save.uid = user->uid;
    save.name = user->name;
    const Balances balances = Wallet::Read(tx, ctx.uid);
    save.coin = balances.coin;
    save.fcash = Clamp32(balances.fcash);
    save.pcash = Clamp32(balances.pcash);
    save.user_data.costume = user->costume;
    save.user_data.score = user->bestScore;
    for (const auto& [id, count] : ItemStore::Items(tx, ctx.uid)) save.item_data.push_back({id, Clamp32(count)});
    for (const auto& [id, count] : ItemStore::Friends(tx, ctx.uid)) save.friend_.push_back({id, Clamp32(count)});
    FillMetaSave(ctx, tx, save);
    // The save is wrapped by hand as {"err_msg": "", "data": {...}}, unlike Login, which answers
    // with its bare record.
    Json answer = Json::object();
    answer["err_msg"] = "";
    answer["data"] = wire::ToJson(save);
    return Reply::Ok(std::move(answer));
}

}  // namespace

void RegisterAuthHandlers(HandlerRegistry& registry) {
    registry.Add({"zuli/auth/login", Auth::None, TxKind::Write, Login});
    registry.Add({"zuli/auth/load", Auth::Session, TxKind::Read, Load});
}

}  // namespace zuli::server
