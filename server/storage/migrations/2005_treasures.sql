-- Completed treasures; the key makes a completion happen once.
CREATE TABLE user_treasures (
  uid TEXT NOT NULL REFERENCES users (uid),
  treasure_id INTEGER NOT NULL,
  completed_at BIGINT NOT NULL,
  PRIMARY KEY (uid, treasure_id)
);
