-- Balances per currency (1 coins, 2 paid diamonds, 3 free diamonds) and every change of them.
CREATE TABLE currencies (
  uid TEXT NOT NULL REFERENCES users (uid),
  kind INTEGER NOT NULL,
  balance BIGINT NOT NULL CHECK (balance >= 0),
  PRIMARY KEY (uid, kind)
);
CREATE TABLE ledger (
  uid TEXT NOT NULL REFERENCES users (uid),
  seq BIGINT NOT NULL,
  kind INTEGER NOT NULL,
  reason TEXT NOT NULL,
  delta BIGINT NOT NULL,
  balance_after BIGINT NOT NULL CHECK (balance_after >= 0),
  request_id TEXT NOT NULL,
  at BIGINT NOT NULL,
  PRIMARY KEY (uid, seq)
);
