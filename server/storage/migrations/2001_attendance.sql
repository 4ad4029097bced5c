-- Attendance claims: kind 0 the day's reward, 1 its advertisement reward. The key is the
-- once-a-day guard: a second claim of the same day and kind fails to insert.
CREATE TABLE attendance_claims (
  uid TEXT NOT NULL REFERENCES users (uid),
  day BIGINT NOT NULL,
  kind INTEGER NOT NULL,
  cycle INTEGER NOT NULL,
  cycle_day INTEGER NOT NULL,
  claimed_at BIGINT NOT NULL,
  PRIMARY KEY (uid, day, kind)
);
CREATE INDEX attendance_claims_by_cycle ON attendance_claims (uid, cycle, cycle_day);
