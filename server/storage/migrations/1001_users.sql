-- The game's users: display name, equipped costume and best score.
CREATE TABLE users (
  uid TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  costume INTEGER NOT NULL DEFAULT 0,
  best_score BIGINT NOT NULL DEFAULT 0,
  created_at BIGINT NOT NULL
);
