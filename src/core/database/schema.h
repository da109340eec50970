#pragma once

namespace tablebee::schema {

inline constexpr int kVersion = 6;

// Each table as the current version declares it; older versions are reached by the
// upgrade steps in database_worker.cpp.
inline constexpr const char *kCreateStaff = R"(CREATE TABLE t_allStaff (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  staffName TEXT NOT NULL,
  staffCode TEXT NOT NULL UNIQUE,
  password TEXT NOT NULL))";

inline constexpr const char *kCreateDish = R"(CREATE TABLE t_dish (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  dishName TEXT NOT NULL,
  dishType TEXT NOT NULL,
  dishPrice REAL NOT NULL,
  dishUnit TEXT NOT NULL,
  dishPhoto BLOB,
  dishPromoInfo TEXT,
  dishPromoPeriod TEXT,
  dishPromoPrice REAL,
  dishIsHot TEXT,
  dishNoStock TEXT))";

inline constexpr const char *kCreateCategory = R"(CREATE TABLE t_dish_category (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  categoryName TEXT NOT NULL UNIQUE))";

inline constexpr const char *kCreateBill = R"(CREATE TABLE t_bill (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  billNmber TEXT NOT NULL UNIQUE,
  staffNumber TEXT NOT NULL,
  tableNumber TEXT NOT NULL,
  billPrice REAL NOT NULL,
  generalSpecial TEXT,
  orderingDishesJsonData TEXT NOT NULL,
  alreadyPaid INTEGER NOT NULL DEFAULT 0,
  isCooked INTEGER NOT NULL DEFAULT 0,
  dateStr TEXT NOT NULL,
  createdAt INTEGER,
  cookedLines INTEGER NOT NULL DEFAULT 0))";

inline constexpr const char *kCreateAdminPassword = R"(CREATE TABLE IF NOT EXISTS t_admin_password (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  password TEXT NOT NULL,
  lastModified INTEGER))";

inline constexpr const char *kCreateBranding = R"(CREATE TABLE IF NOT EXISTS t_branding_settings (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  logoData BLOB,
  primaryColor INTEGER NOT NULL DEFAULT 4294940672,
  secondaryColor INTEGER NOT NULL DEFAULT 4294924066,
  receiptHeader TEXT NOT NULL DEFAULT 'Thank you for dining with us!',
  receiptFooter TEXT NOT NULL DEFAULT 'Please visit again!',
  lastModified INTEGER NOT NULL))";

// Lookup indexes: the board and the counter filter by these flags, a table lookup by its
// number. They change no result, only the speed of the listed queries.
inline constexpr const char *kCreateIndexes = R"(
CREATE INDEX IF NOT EXISTS i_bill_open ON t_bill (isCooked, alreadyPaid);
CREATE INDEX IF NOT EXISTS i_bill_table ON t_bill (tableNumber);
CREATE INDEX IF NOT EXISTS i_bill_day ON t_bill (dateStr);)";

inline constexpr const char *kDefaultCategories[] = {"Main",    "Side",    "Meat",     "Fish",   "Vegetable",
                                                     "Soup",    "Alcohol", "Beverage", "Dessert"};

} // namespace tablebee::schema
