-- Every purchase is listed; a one-time product (a costume) also takes its key in
-- one_time_purchases, so it is granted once however many calls race for it.
CREATE TABLE purchases (
  uid TEXT NOT NULL REFERENCES users (uid),
  seq BIGINT NOT NULL,
  product_id INTEGER NOT NULL,
  bought_at BIGINT NOT NULL,
  PRIMARY KEY (uid, seq)
);
CREATE TABLE one_time_purchases (
  uid TEXT NOT NULL REFERENCES users (uid),
  product_id INTEGER NOT NULL,
  bought_at BIGINT NOT NULL,
  PRIMARY KEY (uid, product_id)
);
