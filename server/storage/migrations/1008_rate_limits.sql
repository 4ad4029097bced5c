-- Token buckets of the rate limits when several server nodes share the database: a session's
-- (by the hash of its key) or an address's tokens left and when they were last counted (Unix
-- milliseconds). A single node keeps its buckets in memory and leaves this table empty.
CREATE TABLE rate_limits (
  bucket TEXT PRIMARY KEY,
  tokens DOUBLE PRECISION NOT NULL,
  at_ms BIGINT NOT NULL
);
