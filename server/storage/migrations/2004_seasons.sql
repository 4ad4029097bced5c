-- Weekly ranking seasons (year * 100 + week). An entry keeps the user's best score of the
-- season and when it was reached; seq orders equal scores reached in the same second by the
-- order they were stored. A season is settled once: its final ranks are frozen in
-- season_results.
CREATE TABLE season_entries (
  season INTEGER NOT NULL,
  uid TEXT NOT NULL REFERENCES users (uid),
  score BIGINT NOT NULL,
  costume INTEGER NOT NULL,
  reached_at BIGINT NOT NULL,
  seq BIGINT NOT NULL,
  PRIMARY KEY (season, uid)
);
CREATE INDEX season_entries_order ON season_entries (season, score DESC, reached_at, seq);
CREATE INDEX season_entries_by_user ON season_entries (uid, season);
CREATE TABLE season_settlements (
  season INTEGER NOT NULL PRIMARY KEY,
  settled_at BIGINT NOT NULL,
  players BIGINT NOT NULL
);
CREATE TABLE season_results (
  season INTEGER NOT NULL,
  uid TEXT NOT NULL REFERENCES users (uid),
  rank INTEGER NOT NULL,
  score BIGINT NOT NULL,
  costume INTEGER NOT NULL,
  players BIGINT NOT NULL,
  PRIMARY KEY (season, uid)
);
CREATE INDEX season_results_by_user ON season_results (uid, season);
