-- A database as version 2 wrote it: version 1 plus the administrator password.
CREATE TABLE t_allStaff (id INTEGER PRIMARY KEY AUTOINCREMENT, staffName TEXT NOT NULL, staffCode TEXT NOT NULL UNIQUE, password TEXT NOT NULL);
CREATE TABLE t_dish (id INTEGER PRIMARY KEY AUTOINCREMENT, dishName TEXT NOT NULL, dishType TEXT NOT NULL, dishPrice REAL NOT NULL, dishUnit TEXT NOT NULL, dishPhoto BLOB, dishPromoInfo TEXT, dishPromoPeriod TEXT, dishPromoPrice REAL, dishIsHot TEXT, dishNoStock TEXT);
CREATE TABLE t_dish_category (id INTEGER PRIMARY KEY AUTOINCREMENT, categoryName TEXT NOT NULL UNIQUE);
CREATE TABLE t_bill (id INTEGER PRIMARY KEY AUTOINCREMENT, billNmber TEXT NOT NULL UNIQUE, staffNumber TEXT NOT NULL, tableNumber TEXT NOT NULL, billPrice REAL NOT NULL, generalSpecial TEXT, orderingDishesJsonData TEXT NOT NULL, alreadyPaid INTEGER NOT NULL DEFAULT 0, dateStr TEXT NOT NULL);
INSERT INTO t_allStaff (staffName, staffCode, password) VALUES ('Ana', 'W01', '1234'), ('Ben', 'W02', '');
INSERT INTO t_dish (dishName, dishType, dishPrice, dishUnit, dishIsHot) VALUES ('Soup of the day', 'Soup', 4.5, 'bowl', 'YES');
INSERT INTO t_dish_category (categoryName) VALUES ('Soup'), ('Main');
INSERT INTO t_bill (billNmber, staffNumber, tableNumber, billPrice, orderingDishesJsonData, alreadyPaid, dateStr) VALUES
  ('20240101-AAA-001', 'W01', '3', 9.0, '[{"dish":{"name":"Soup of the day","category":"Soup","price":4.5,"unit":"bowl","promoInfo":null,"promoPeriod":null,"promoPrice":null,"isHot":true,"noStock":false,"count":0},"count":2,"note":null,"addedAt":1704100000000}]', 1, '20240101'),
  ('20240101-AAA-002', 'W02', '5', 0.0, '[]', 0, '20240101');
CREATE TABLE t_admin_password (id INTEGER PRIMARY KEY AUTOINCREMENT, password TEXT NOT NULL, lastModified INTEGER);
INSERT INTO t_admin_password (password, lastModified) VALUES ('old-secret', 1600000000000);
PRAGMA user_version = 2;
