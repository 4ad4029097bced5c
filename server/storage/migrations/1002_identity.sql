-- The sign-in service: one identity per uid (anonymous or a platform account) and the refresh
-- tokens it handed out. Secrets and tokens are kept as hashes only.
CREATE TABLE identities (
  uid TEXT PRIMARY KEY,
  provider TEXT NOT NULL,
  account TEXT UNIQUE,
  secret_hash TEXT,
  created_at BIGINT NOT NULL
);
CREATE TABLE refresh_tokens (
  token_hash TEXT PRIMARY KEY,
  uid TEXT NOT NULL REFERENCES identities (uid),
  created_at BIGINT NOT NULL,
  revoked INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX refresh_tokens_uid ON refresh_tokens (uid);
