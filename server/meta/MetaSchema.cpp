#include "server/meta/MetaSchema.h"

namespace zuli::server {

const std::vector<std::string_view>& MetaSchemaSteps() {
    static const std::vector<std::string_view> steps = {
        // kind 0 the day's reward, 1 its advertisement reward; the key is the once-a-day guard.
        R"(CREATE TABLE attendance_claims (
               uid TEXT NOT NULL, day BIGINT NOT NULL, kind INTEGER NOT NULL,
               cycle INTEGER NOT NULL, cycle_day INTEGER NOT NULL, claimed_at BIGINT NOT NULL,
               PRIMARY KEY (uid, day, kind));
           CREATE INDEX attendance_claims_by_cycle ON attendance_claims (uid, cycle, cycle_day);)",
        // Every purchase is listed; a one-time product also takes its key in one_time_purchases.
        R"(CREATE TABLE purchases (
               uid TEXT NOT NULL, seq BIGINT NOT NULL, product_id INTEGER NOT NULL, bought_at BIGINT NOT NULL,
               PRIMARY KEY (uid, seq));
           CREATE TABLE one_time_purchases (
               uid TEXT NOT NULL, product_id INTEGER NOT NULL, bought_at BIGINT NOT NULL,
               PRIMARY KEY (uid, product_id));)",
        R"(CREATE TABLE prize_wheel (
               uid TEXT NOT NULL PRIMARY KEY, day BIGINT NOT NULL, view_count INTEGER NOT NULL,
               last_view_at BIGINT NOT NULL);)",
        // seq orders equal scores reached in the same millisecond by the order they were stored.
        R"(CREATE TABLE season_entries (
               season INTEGER NOT NULL, uid TEXT NOT NULL, score BIGINT NOT NULL, costume INTEGER NOT NULL,
               reached_at BIGINT NOT NULL, seq BIGINT NOT NULL,
               PRIMARY KEY (season, uid));
           CREATE INDEX season_entries_order ON season_entries (season, score DESC, reached_at, seq);
           CREATE TABLE season_settlements (
               season INTEGER NOT NULL PRIMARY KEY, settled_at BIGINT NOT NULL, players BIGINT NOT NULL);
           CREATE TABLE season_results (
               season INTEGER NOT NULL, uid TEXT NOT NULL, rank INTEGER NOT NULL, score BIGINT NOT NULL,
               costume INTEGER NOT NULL, players BIGINT NOT NULL,
               PRIMARY KEY (season, uid));
           CREATE INDEX season_results_by_user ON season_results (uid, season);)",
    };
    return steps;
}

}  // namespace zuli::server
