-- What version 3 added over version 2: the cooked flag.
ALTER TABLE t_bill ADD COLUMN isCooked INTEGER NOT NULL DEFAULT 0;
UPDATE t_bill SET isCooked = 1 WHERE billNmber = '20240101-AAA-001';
PRAGMA user_version = 3;
