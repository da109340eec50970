-- What version 5 added over version 4: the branding settings.
CREATE TABLE t_branding_settings (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  logoData BLOB,
  primaryColor INTEGER NOT NULL DEFAULT 4294940672,
  secondaryColor INTEGER NOT NULL DEFAULT 4294924066,
  receiptHeader TEXT NOT NULL DEFAULT 'Thank you for dining with us!',
  receiptFooter TEXT NOT NULL DEFAULT 'Please visit again!',
  lastModified INTEGER NOT NULL);
INSERT INTO t_branding_settings (lastModified) VALUES (1600000000000);
PRAGMA user_version = 5;
