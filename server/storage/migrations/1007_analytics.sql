-- Analytics events as they arrived, one row per event of a batch.
CREATE TABLE analytics_events (
  request_id TEXT NOT NULL,
  seq INTEGER NOT NULL,
  uid TEXT NOT NULL,
  name TEXT NOT NULL,
  params TEXT NOT NULL,
  at BIGINT NOT NULL,
  PRIMARY KEY (uid, request_id, seq)
);
