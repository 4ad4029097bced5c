-- Owned items (costumes and treasure pieces share the list) and rescued friends' totals.
CREATE TABLE user_items (
  uid TEXT NOT NULL REFERENCES users (uid),
  item_id INTEGER NOT NULL,
  count BIGINT NOT NULL CHECK (count >= 0),
  PRIMARY KEY (uid, item_id)
);
CREATE TABLE user_friends (
  uid TEXT NOT NULL REFERENCES users (uid),
  friend_id INTEGER NOT NULL,
  count BIGINT NOT NULL CHECK (count >= 0),
  PRIMARY KEY (uid, friend_id)
);
