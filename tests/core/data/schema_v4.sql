-- What version 4 added over version 3: creation times.
ALTER TABLE t_bill ADD COLUMN createdAt INTEGER;
UPDATE t_bill SET createdAt = 1704100000000 WHERE billNmber = '20240101-AAA-001';
PRAGMA user_version = 4;
