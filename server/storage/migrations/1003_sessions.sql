-- Game-server sessions by the hash of their key; a session expires after a day idle.
CREATE TABLE sessions (
  key_hash TEXT PRIMARY KEY,
  uid TEXT NOT NULL REFERENCES users (uid),
  created_at BIGINT NOT NULL,
  last_seen BIGINT NOT NULL
);
CREATE INDEX sessions_uid ON sessions (uid);
