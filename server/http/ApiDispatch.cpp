#include "server/http/ApiDispatch.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "engine/platform/JsonInput.h"
#include "server/identity/Crypto.h"
#include "server/storage/IdempotencyStore.h"
#include "server/storage/OpenDatabase.h"
#include "server/storage/SessionStore.h"

namespace zuli::server {

namespace {

// Deeper than any record of the wire (a few levels) by far.
constexpr int kMaxBodyDepth = 64;

ApiAnswer Answer(const Reply& reply) { return ApiAnswer{reply.status, reply.body.dump(), false}; }

// An idempotency key names the call in the log and the ledger, so it is kept to a safe alphabet.
bool IsSafeKey(const std::string& key) {
    if (key.empty() || key.size() > 128) return false;
    for (char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

ApiDispatch::ApiDispatch(const HandlerRegistry& routes, Database& db, const TableManager& tables,
                         ServerServices& services, const ServerClock& clock)
    : routes_(routes),
      db_(db),
      tables_(tables),
      services_(services),
      clock_(clock),
      // On PostgreSQL other nodes take the same clients' calls: the buckets are shared there.
      sessionLimit_(services.settings.sessionRate, services.settings.sessionBurst,
                    IsPostgresStorage(services.settings.storage) ? &db : nullptr, "session:"),
      addressLimit_(services.settings.addressRate, services.settings.addressBurst,
                    IsPostgresStorage(services.settings.storage) ? &db : nullptr, "address:") {}

ApiAnswer ApiDispatch::Handle(const ApiCall& call) {
    const auto started = std::chrono::steady_clock::now();
    RequestContext ctx;
    ctx.now = clock_.NowSeconds();
    ctx.clock = &clock_;
    ctx.tables = &tables_;
    ctx.services = &services_;
    ctx.remoteAddress = call.remoteAddress;

    ApiAnswer answer;
    const Route* route = routes_.Find(call.path);
    if (!call.idempotencyKey.empty() && !IsSafeKey(call.idempotencyKey)) {
        ctx.requestId = RandomHex(8);
        answer = Answer(Reply::BadRequest("the idempotency key must be 1 to 128 letters, digits, '-', '_' or '.'"));
    } else {
        ctx.requestId = call.idempotencyKey.empty() ? RandomHex(8) : call.idempotencyKey;
        if (!route) answer = Answer(Reply::Error(404, "unknown path"));
        else answer = Run(call, *route, ctx);
    }

    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    char timing[32];
    std::snprintf(timing, sizeof timing, "%.2f", ms);
    services_.log->Line("req=" + ctx.requestId + " path=" + (route ? call.path : std::string("?")) +
                        " uid=" + (ctx.uid.empty() ? std::string("-") : ctx.uid) +
                        " status=" + std::to_string(answer.status) + (answer.replayed ? " replay" : "") +
                        " ms=" + timing);
    return answer;
}

ApiAnswer ApiDispatch::Run(const ApiCall& call, const Route& route, RequestContext& ctx) {
    const bool session = route.auth == Auth::Session;
    if (session && call.authorization.empty()) return Answer(Reply::Unauthorized("no session key"));
    if (!(session ? sessionLimit_.Allow(call.authorization) : addressLimit_.Allow(call.remoteAddress))) {
        auto reply = Reply::Error(429, "too many requests");
        return Answer(reply);
    }

    Json body;
    if (call.body.empty()) {
        body = Json::object();
    } else {
        // Nesting capped while parsing: a 64 KB tower of arrays would overflow the stack
        // wherever a free-form value is copied or written.
        std::string problem;
        std::optional<Json> parsed = engine::ParseOutsideJson<Json>(call.body, kMaxBodyDepth, problem);
        if (!parsed) return Answer(Reply::BadRequest("the body is " + (problem.starts_with("nested") ? problem : "not JSON")));
        body = std::move(*parsed);
        if (!body.is_object()) return Answer(Reply::BadRequest("the body is not a JSON object"));
    }

    try {
        const int64_t idle = services_.settings.sessionIdleSeconds;
        std::optional<SessionStore::Found> found;
        if (session && route.access == TxKind::Write) {
            // Checked before taking the writer, so calls with made-up keys never hold up writes.
            auto check = db_.Begin(TxKind::Read);
            found = SessionStore::Find(*check, call.authorization, ctx.now, idle);
            if (!found) return Answer(Reply::Unauthorized("unknown or expired session"));
        }
        auto tx = db_.Begin(route.access);
        bool touchLater = false;
        if (session) {
            if (!found) found = SessionStore::Find(*tx, call.authorization, ctx.now, idle);
            if (!found) return Answer(Reply::Unauthorized("unknown or expired session"));
            ctx.uid = found->uid;
            // The user's calls on other nodes wait here, so reads before writes stay true.
            if (route.access == TxKind::Write) tx->LockUser(ctx.uid);
            if (found->needsTouch) {
                if (route.access == TxKind::Write) SessionStore::Touch(*tx, call.authorization, ctx.now);
                else touchLater = true;
            }
        }
        // Only calls that can change something are replayed; a read answers afresh.
        const bool idempotent = session && route.access == TxKind::Write && !call.idempotencyKey.empty();
        if (idempotent) {
            if (auto stored = IdempotencyStore::Find(*tx, ctx.uid, call.idempotencyKey)) {
                if (stored->path != call.path)
                    return Answer(Reply::BadRequest("the idempotency key was used for another path"));
                // The stored answer may be the group's that is still committing: answer the retry
                // only once that is on disk.
                tx->Commit();
                return ApiAnswer{stored->status, stored->body, true};
            }
        }

        Reply reply;
        try {
            reply = route.handler(ctx, *tx, body);
        } catch (const TavorneWebApi::WireError& e) {
            return Answer(Reply::BadRequest(e.what()));
        }
        ApiAnswer answer = Answer(reply);
        if (reply.commit && reply.status == 200) {
            if (idempotent)
                IdempotencyStore::Save(*tx, ctx.uid, call.idempotencyKey, call.path, answer.status, answer.body, ctx.now);
            tx->Commit();
        }
        tx.reset();
        if (touchLater) {
            auto touch = db_.Begin(TxKind::Write);
            SessionStore::Touch(*touch, call.authorization, ctx.now);
            touch->Commit();
        }
        return answer;
    } catch (const StorageError& e) {
        services_.log->Line("req=" + ctx.requestId + " storage error: " + e.what());
        return Answer(Reply::Error(500, "storage error"));
    } catch (const std::exception& e) {
        services_.log->Line("req=" + ctx.requestId + " error: " + e.what());
        return Answer(Reply::Error(500, "internal error"));
    }
}

}  // namespace zuli::server
