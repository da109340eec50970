#pragma once

#include "records/admin_password.h"
#include "records/bill.h"
#include "records/branding_settings.h"
#include "records/dish.h"
#include "records/staff.h"
#include "sqlite_connection.h"
#include "util/password_hash.h"

#include <QStringList>

namespace tablebee {

struct DatabaseOptions {
    /// The database file; its folder is created with its parents on the first open.
    QString path;
    /// Written, hashed, as the administrator password of a new file.
    QString initialAdminPassword = QStringLiteral("804927");
    /// PBKDF2 iterations for passwords hashed from now on (stored hashes keep their own).
    int passwordIterations = PasswordHash::kDefaultIterations;
};

/// The synchronous database: every operation of DatabaseService, run on the database
/// thread only. It opens the file on first use and again after close().
class DatabaseWorker {
public:
    explicit DatabaseWorker(DatabaseOptions options);

    /// Opens (creating or upgrading) the file unless open.
    [[nodiscard]] Status ensureOpen();
    void close();
    [[nodiscard]] bool isOpen() const { return m_db.isOpen(); }

    /// Every dish with its photo's bytes: what is sent, backed up or compared whole.
    Result<QList<Dish>> getAllDishes();
    /// Every dish, in the same order, without its photo's bytes (`Dish::storedPhotoSize` tells
    /// whether it has one): the menu the screens list, which take photos from `getDishPhoto`.
    Result<QList<Dish>> getMenuDishes();
    /// The photo of one dish: none when the dish has no photo or does not exist.
    Result<std::optional<QByteArray>> getDishPhoto(qint64 id);
    Result<QStringList> getAllCategories();
    Result<QList<Staff>> getAllStaff();
    Result<QList<Bill>> getAllBills();
    /// The beginning of getAllBills' listing, in its order: its first `count` bills and its
    /// first `count` open (unpaid) ones. Fewer than `count` bills only when that is every bill.
    Result<QList<Bill>> getFirstBills(int count);
    Result<QList<Bill>> getCookingBills();
    Result<QList<Bill>> getCookedBills();
    Result<QList<Bill>> getModifiableBillsForTable(const QString &tableNumber);
    Result<std::optional<Bill>> getBillByOrderNumber(const QString &orderNumber);
    /// The bills of the given days (yyyyMMdd), in no particular order.
    Result<QList<Bill>> getBillsOfDays(const QStringList &days);
    /// The bills with the given order numbers that are here, in no particular order.
    Result<QList<Bill>> getBillsByOrderNumbers(const QStringList &orderNumbers);
    /// Every stored order number, in no particular order.
    Result<QStringList> getAllOrderNumbers();

    std::optional<AdminPassword> getAdminPassword();
    std::optional<BrandingSettings> getBrandingSettings();

    bool addBill(const Bill &bill);
    bool updateBill(const Bill &bill);
    bool markBillAsPaid(const QString &orderNumber);
    /// Marks the bill paid only if it is still open, in one statement: true when this call
    /// turned it paid; false when it was paid already, is not stored, or the write failed.
    bool markOpenBillAsPaid(const QString &orderNumber);
    /// Raises the bill's cooked line count to `lines` (none: all its lines); it is cooked when
    /// that covers every line. A count never goes down.
    bool markBillAsCooked(const QString &orderNumber, std::optional<int> lines = std::nullopt);
    /// Stores `dish` with the photo it holds (a copy listed without bytes is stored without).
    bool addDish(const Dish &dish);
    /// Writes `dish` over the stored one of its id; a copy listed without the photo's bytes
    /// keeps the stored photo.
    bool updateDish(const Dish &dish);
    bool deleteDish(qint64 id);
    bool addCategory(const QString &name);
    bool deleteCategory(const QString &name);
    bool addStaff(const Staff &staff);
    bool deleteStaff(const QString &staffCode);
    bool verifyAdminPassword(const QString &text);
    bool changeAdminPassword(const QString &current, const QString &next);
    bool updateBrandingSettingsFromSync(const BrandingSettings &settings);
    /// Makes `settings` the only branding row, whatever was stored and whatever its age
    /// (the settings station's own save); all or nothing. The record's id is not used.
    bool saveBrandingSettings(const BrandingSettings &settings);
    /// Appends `lines` to an open bill and `addedNote` (trimmed; nothing when blank) to its
    /// general note, on a line of its own; the updated bill, or none when the bill is missing,
    /// cooked, paid or cannot be written.
    std::optional<Bill> addDishesToBill(const QString &orderNumber, const QList<OrderedDish> &lines,
                                        const QString &addedNote = {});

    // Used when applying changes from other devices, where dishes are known by name and
    // category rather than by this database's ids.
    bool deleteDishByNameAndCategory(const QString &name, const QString &category);
    /// Writes a password hash from another device over every administrator row when it is
    /// newer than the stored one; a clear text is hashed first. True when written.
    bool updateAdminPasswordFromSync(const QString &password, qint64 lastModified);

    /// The database file's path.
    [[nodiscard]] const QString &path() const { return m_options.path; }

    /// A copy of the database as it stands, written to `target` while the database stays in
    /// use: begun, then stepped `pages` at a time (other operations run between the steps and
    /// their changes reach the copy), ended when done or abandoned. One copy at a time;
    /// closing the database abandons it.
    [[nodiscard]] Status beginCopy(const QString &target);
    struct CopyProgress {
        int copied = 0;
        int total = 0;
        bool done = false;
    };
    [[nodiscard]] Result<CopyProgress> stepCopy(int pages);
    void abandonCopy() { m_copy.reset(); }

    /// Makes the database file at `replacement` (in the same folder as the database) the
    /// database: closes the connection, keeps the current file as `keptCopy`, renames
    /// `replacement` over the database's path in one step and opens it. When any step fails
    /// the current file stays in place and is opened again; `replacement` is never left
    /// behind as the database.
    [[nodiscard]] Status replaceFile(const QString &replacement, const QString &keptCopy);

    /// The raw connection, for tests and benchmarks that prepare files; opens first.
    SqliteConnection &connection() { return m_db; }

private:
    Status create();
    Status upgrade(int from);
    Status insertAdminPasswordRow();
    Status insertDefaultBrandingRow();
    Status hashClearPasswords();
    Result<QList<Bill>> bills(const QString &where, const QVariantList &params, const char *order);
    Result<int> write(const QString &sql, const QVariantList &params);
    bool change(const char *logPrefix, const QString &sql, const QVariantList &params);

    DatabaseOptions m_options;
    SqliteConnection m_db;
    std::unique_ptr<OnlineCopy> m_copy;
};

} // namespace tablebee
