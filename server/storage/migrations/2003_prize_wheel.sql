-- The advertisement prize wheel: views counted on `day` (the server's calendar day) and the
-- last turn, for the cooldown.
CREATE TABLE prize_wheel (
  uid TEXT NOT NULL PRIMARY KEY REFERENCES users (uid),
  day BIGINT NOT NULL,
  view_count INTEGER NOT NULL,
  last_view_at BIGINT NOT NULL
);
