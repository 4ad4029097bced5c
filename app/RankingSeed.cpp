/*
 * Fills a server's weekly ranking by acting as a series of new clients, each signing in, logging
 * in and sending one run result. Call does each request and its retries, Run builds the result
 * body, and SeedRanking orders the steps and stops at the first failure. Players already added
 * stay on the server after a failure.
 */
#include "app/RankingSeed.h"

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "services/net/HttpPost.h"

namespace zuli::app {

namespace {

using Json = nlohmann::json;

// One call; a busy answer (too many calls from this address) is tried again a little later.
bool Call(const std::string& url, const std::string& path, const Json& body, const std::string& session, Json& answer,
          std::string* error) {
    std::vector<std::pair<std::string, std::string>> headers = {{"Content-Type", "application/json"}};
    // Sign-in and login pass an empty session, because a new player has no key yet.
    if (!session.empty()) headers.emplace_back("authorization", session);
    // Fifty tries with 100 ms between them wait about five seconds in all before giving up.
    for (int attempt = 0; attempt < 50; ++attempt) {
        const services::HttpAnswer a = services::HttpPost(url + path, body.dump(), headers, {});
        if (a.sent && a.status == 429) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        if (!a.sent || a.status != 200) {
            if (error) *error = path + ": " + (a.sent ? "status " + std::to_string(a.status) + " " + a.body : a.error);
            return false;
        }
        // Parsing with exceptions off returns a discarded value for bad JSON, which is tested
        // next.
        answer = Json::parse(a.body, nullptr, false);
        if (answer.is_discarded()) {
            if (error) *error = path + ": the answer is no JSON";
            return false;
        }
        return true;
    }
    if (error) *error = path + ": the server stayed busy";
    return false;
}

Json Run(int score, int costume) {
    return {{"score", score}, {"costume", costume}, {"result_coin", 0}, {"consume_coin", 0}, {"box_count", 0},
            {"rescue", Json::array()}};
}

}  // namespace

bool SeedRanking(const std::string& url, const std::string& session, int players, std::string* error) {
    Json answer;
    // Asks for the single rank equal to the number of players: with 30, a non-empty list means
    // that rank 30 is taken and the week is full enough.
    if (!Call(url, "zuli/rank/get", {{"start", players}, {"end", players}}, session, answer, error)) return false;
    // Read now because answer is reused by the last call.
    const bool own = answer.value("/rank/rank"_json_pointer, 0) > 0;
    if (!answer.value("top_100", Json::array()).empty()) return true;
    for (int i = 0; i < players; ++i) {
        Json id, login, result;
        if (!Call(url, "identity/anonymous", Json::object(), "", id, error)) return false;
        if (!Call(url, "zuli/auth/login", {{"idtoken", id.value("id_token", "")}}, "", login, error)) return false;
        // Scores fall off from the top, each player in another costume of the fourteen.
        const int score = 98000 - i * 2950 - (i * i * 37) % 900;
        // Player 0 gets 98000 and costume 1, player 1 gets 95013 and costume 6. The remainder
        // stays below 900, less than the 2950 step, so scores always fall; costumes repeat after
        // fourteen players. The new login's key books the result to that player.
        if (!Call(url, "zuli/stage/result", Run(score, 1 + (i * 5) % 14), login.value("session_key", ""), result, error))
            return false;
    }
    // The signed-in user gets a result only if the first answer showed no rank for them.
    return own || Call(url, "zuli/stage/result", Run(41250, 2), session, answer, error);
}

}  // namespace zuli::app
