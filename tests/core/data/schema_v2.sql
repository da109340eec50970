-- What version 2 added over version 1: the administrator password.
CREATE TABLE t_admin_password (id INTEGER PRIMARY KEY AUTOINCREMENT, password TEXT NOT NULL, lastModified INTEGER);
INSERT INTO t_admin_password (password, lastModified) VALUES ('old-secret', 1600000000000);
PRAGMA user_version = 2;
