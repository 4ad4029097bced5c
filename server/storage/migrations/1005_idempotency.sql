-- The stored answer of every call sent with an idempotency key, so a retry gets it again.
CREATE TABLE idempotency (
  uid TEXT NOT NULL,
  request_key TEXT NOT NULL,
  path TEXT NOT NULL,
  status INTEGER NOT NULL,
  body TEXT NOT NULL,
  at BIGINT NOT NULL,
  PRIMARY KEY (uid, request_key)
);
