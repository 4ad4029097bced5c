/*
 * Answers health, version and remote configuration without a session, and stores analytics batches
 * for users who have one. The first three use no table; StoreEvents checks the whole batch before
 * it inserts any of it. Settings, the configuration file and the log are reached through
 * ctx.services.
 */
#include <algorithm>

#include "game/wire/ResponseRecords.h"
#include "game/wire/ServiceRecords.h"
#include "server/core/ServerServices.h"
#include "server/handlers/Handlers.h"

namespace zuli::server {

namespace {

constexpr size_t kMaxEvents = 500;       // events in one analytics batch
constexpr size_t kMaxEventName = 64;

Reply Version(const RequestContext& ctx, Transaction&, const Json&) {
    const ServerSettings& s = ctx.services->settings;
    TavorneWebApi::Version_Response version{s.maintenance, s.iosVersions, s.aosVersions};
    Json body = Json::object();
    body["version"] = wire::ToJson(version);
    return Reply::Ok(std::move(body));
}

Reply FetchConfig(const RequestContext& ctx, Transaction&, const Json&) {
    std::string error;
    auto values = ctx.services->remoteConfig.Current(&error);
    // A file that cannot be read does not fail the call: the error goes to the log under the
    // request id, and the values Current returned are still sent.
    if (!error.empty()) ctx.services->log->Line("req=" + ctx.requestId + " remote config: " + error);
    return Reply::Ok(values);
}

Reply StoreEvents(const RequestContext& ctx, Transaction& tx, const Json& body) {
    auto batch = wire::FromJson<TavorneWebApi::AnalyticsBatch_Request>(body);
    if (batch.events.size() > kMaxEvents)
        return Reply::BadRequest("a batch holds at most " + std::to_string(kMaxEvents) + " events");
    // Checking in a pass of its own means that a bad last event, say events[3] of 4, refuses the
    // batch before a row is written. The index in the message points the client to it.
    for (size_t i = 0; i < batch.events.size(); ++i) {
        const auto& e = batch.events[i];
        const std::string where = "events[" + std::to_string(i) + "]";
        if (e.name.empty() || e.name.size() > kMaxEventName)
            return Reply::BadRequest(where + ".name: expected 1 to 64 characters");
        if (!e.params.is_object()) return Reply::BadRequest(where + ".params: expected an object");
        for (const auto& [key, value] : e.params.items()) {
            // Parameters stay a flat map: nested objects, arrays, booleans and null are all
            // refused.
            if (!value.is_string() && !value.is_number())
                return Reply::BadRequest(where + ".params." + key + ": expected a string or a number");
        }
    }
    for (size_t i = 0; i < batch.events.size(); ++i) {
        // The rows of a batch share the request id and the time, so seq alone keeps their order:
        // three events get 0, 1 and 2.
        tx.Execute("INSERT INTO analytics_events (request_id, seq, uid, name, params, at) VALUES (?, ?, ?, ?, ?, ?)",
                   {ctx.requestId, static_cast<int64_t>(i), ctx.uid, batch.events[i].name,
                    batch.events[i].params.dump(), ctx.now});
    }
    TavorneWebApi::AnalyticsBatch_Response answer;
    // The cast cannot overflow, since the batch was limited to kMaxEvents above.
    answer.stored = static_cast<int32_t>(batch.events.size());
    return Reply::Ok(answer);
}

}  // namespace

void RegisterServiceHandlers(HandlerRegistry& registry) {
    registry.Add({"health", Auth::None, TxKind::Read,
                  [](const RequestContext&, Transaction&, const Json&) { return Reply::Ok(Json{{"status", "ok"}}); }});
    registry.Add({"zuli/version", Auth::None, TxKind::Read, Version});
    registry.Add({"config/fetch", Auth::None, TxKind::Read, FetchConfig});
    registry.Add({"analytics/events", Auth::Session, TxKind::Write, StoreEvents});
}

}  // namespace zuli::server
