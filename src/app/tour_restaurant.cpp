/*
 * Builds the small restaurant of the tour in a fresh database: it draws placeholder photos, turns
 * seed rows into dishes, then writes a category, four staff, ten dishes and ten bills over three
 * days, each write awaited before the next. The dishes are read back before any bill is built, so
 * bill lines and the cart carry the stored dishes rather than the seed copies. A failed write is
 * logged and turns the answer false, but the seeding goes on. The bill numbers hold the date, so
 * the accessors for them match the written bills only on the day of seeding.
 */
#include "tour_restaurant.h"

#include "app_state.h"
#include "database/database_service.h"
#include "util/clock.h"
#include "util/date_utils.h"
#include "util/password_hash.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QRadialGradient>

#include <QCoro/QCoroFuture>

// The category under which every failed write of the seeding is logged.
Q_LOGGING_CATEGORY(lcTour, "tablebee.tour")

namespace tablebee::tour {

namespace {

/// A plate seen from above on a table of `table`, with a few round bits of `food`: enough to
/// tell the photos apart, drawn rather than shipped.
QByteArray drawnPhoto(QColor table, QColor food, int seed)
{
    // A 240×180 picture filled with the table colour, so the plate's corners show the table.
    QImage image(240, 180, QImage::Format_RGB32);
    image.fill(table);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF5, 0xF5, 0xF0));
    // Concentric shapes around (120, 90): a rim of radius 78, an inner plate of 58, then an oval
    // of food 44 by 40 shaded from a lighter centre.
    painter.drawEllipse(QPointF(120, 90), 78, 78);
    painter.setBrush(QColor(0xE0, 0xE0, 0xDA));
    painter.drawEllipse(QPointF(120, 90), 58, 58);
    QRadialGradient gradient(QPointF(110, 80), 50);
    gradient.setColorAt(0, food.lighter(130));
    gradient.setColorAt(1, food);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(120, 90), 44, 40);
    painter.setBrush(food.darker(140));
    // Five darker bits placed by the seed; for seed 0 and i = 1: x = 95 + 23 = 118, y = 70 + 13 =
    // 83. The offsets stay below 50 and 40, so x lies in 95..144 and y in 70..109, inside the food
    // oval.
    for (int i = 0; i < 5; ++i) {
        const int x = 95 + (seed * 17 + i * 23) % 50;
        const int y = 70 + (seed * 29 + i * 13) % 40;
        painter.drawEllipse(QPointF(x, y), 6, 6);
    }
    painter.end();
    // The picture is encoded to PNG in memory, and these bytes become the dish's photo.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Defaulted fields let short rows such as Espresso leave out the promotion, the flags and the
// colour; a colour of 0 means no photo.
struct DishSeed {
    const char *name;
    const char *category;
    double price;
    std::optional<double> promoPrice = std::nullopt;
    const char *promoInfo = nullptr;
    bool isHot = false;
    bool noStock = false;
    QRgb food = 0;
};

// The unit is always "plate". The table colour is lightened by 100, 110, 120 or 130 percent after
// index % 4, so index 5 gets 110.
Dish dishFrom(const DishSeed &seed, int index)
{
    Dish dish;
    dish.name = QString::fromUtf8(seed.name);
    dish.category = QString::fromLatin1(seed.category);
    dish.price = seed.price;
    dish.unit = QStringLiteral("plate");
    dish.promoPrice = seed.promoPrice;
    // Without promotion text the dish keeps its default promoInfo.
    if (seed.promoInfo)
        dish.promoInfo = QString::fromUtf8(seed.promoInfo);
    dish.isHot = seed.isHot;
    dish.noStock = seed.noStock;
    // Only dishes with a colour get a photo, which leaves Espresso and Quattro Formaggi without
    // one.
    if (seed.food != 0)
        dish.photo = drawnPhoto(QColor(0x8D, 0x6E, 0x63).lighter(100 + 10 * (index % 4)), QColor::fromRgb(seed.food), index);
    return dish;
}

/// A line of a stored bill: the dish without its photo, as lines travel.
OrderedDish line(Dish dish, int count, qint64 addedAt, std::optional<QString> note = std::nullopt)
{
    // The dish comes by value, so dropping the photo here leaves the caller's dish untouched.
    dish.photo.reset();
    OrderedDish ordered;
    ordered.dish = std::move(dish);
    ordered.count = count;
    ordered.note = std::move(note);
    ordered.addedAt = addedAt;
    return ordered;
}

// The date text `daysAgo` days before the clock's date; dayText(0) is today.
QString dayText(int daysAgo)
{
    return AppDateUtils::dateStr(clock::now().date().addDays(-daysAgo));
}

} // namespace

// Matches the number of the bill written below with a general note and the "medium rare" line.
QString billWithNote()
{
    return AppDateUtils::getCurrentDateStr() + QStringLiteral("-TUR-002");
}

// Matches the five-line open bill at table 12.
QString kOpenBillWithManyLines()
{
    return dayText(0) + QStringLiteral("-TUR-005");
}

// Matches yesterday's paid bill at table 9.
QString kPaidBillOfYesterday()
{
    return dayText(1) + QStringLiteral("-TUR-014");
}

QCoro::Task<bool> seedRestaurant(DatabaseService &db, AppState &state)
{
    // ok stays true until any check sees a failed write.
    bool ok = true;
    const auto check = [&ok](bool written, const QString &what) {
        if (!written) {
            qCWarning(lcTour).noquote() << "Could not write" << what;
            ok = false;
        }
    };

    // A new database holds the predefined categories (Main, Soup, Beverage …); one of the
    // restaurant's own beside them.
    {
        auto adding = db.addCategory(QStringLiteral("Pizza"));
        check(co_await adding, QStringLiteral("Pizza"));
    }

    // A cheap hash: the tour checks a wrong password within its pause.
    const Staff staff[] = {
        {{}, QStringLiteral("Ana Silva"), kStaffWithoutPassword, {}},
        {{}, QStringLiteral("Ben Okafor"), kStaffWithPassword, PasswordHash::hash(QStringLiteral("1234"), 1000)},
        {{}, QStringLiteral("Chloé Martin"), QStringLiteral("W03"), {}},
        {{}, QStringLiteral("Maximilian Alexander von Lichtenberg"), QStringLiteral("W04"), {}},
    };
    // Every staff member is written; staff[0] is reused below as the logged-in waiter.
    for (const Staff &member : staff) {
        auto adding = db.addStaff(member);
        check(co_await adding, member.staffCode);
    }

    // Row order matters: kDishOnPromotion (3) and kSoldOutDish (5) are the row ids of the third
    // and fifth rows, Grilled Salmon and Miso Soup, in a fresh database. Reordering breaks those
    // screens.
    const DishSeed dishes[] = {
        {"Steak Frites", "Main", 18.50, std::nullopt, nullptr, true, false, 0xFF8D4A2F},
        {"Chicken Curry", "Main", 14.00, std::nullopt, nullptr, false, false, 0xFFE0A030},
        {"Grilled Salmon", "Main", 21.00, 17.50, "Lunch deal", false, false, 0xFFF08060},
        {"Tomato Soup", "Soup", 6.50, std::nullopt, nullptr, false, false, 0xFFD84315},
        {"Miso Soup", "Soup", 4.50, std::nullopt, nullptr, false, true, 0xFFBCAAA4},
        {"Lemonade", "Beverage", 3.50, std::nullopt, nullptr, false, false, 0xFFF4E04D},
        {"Espresso", "Beverage", 2.80},
        {"Iced Tea", "Beverage", 3.00, 2.50, "Happy hour", false, false, 0xFFB5651D},
        {"Margherita", "Pizza", 11.00, std::nullopt, nullptr, true, false, 0xFFE53935},
        {"Quattro Formaggi", "Pizza", 13.50},
    };
    // The running index varies each photo's table shade and bit layout.
    int index = 0;
    for (const DishSeed &seed : dishes) {
        const Dish dish = dishFrom(seed, index++);
        auto adding = db.addDish(dish);
        check(co_await adding, dish.name);
    }

    // Fewer than ten stored dishes means the writes did not all land; then no bill is written and
    // the seeding answers false.
    auto listing = db.getAllDishes();
    const Result<QList<Dish>> stored = co_await listing;
    if (!stored || stored->size() < 10) {
        qCWarning(lcTour) << "Could not read the dishes back";
        co_return false;
    }
    // A name that is not found falls back to the first stored dish, so a misspelt name yields a
    // wrong line rather than a failure.
    const auto dish = [&stored](const char *name) {
        for (const Dish &d : *stored) {
            if (d.name == QLatin1String(name))
                return d;
        }
        return stored->constFirst();
    };

    // Times are in milliseconds; 1440 minutes make one day.
    const qint64 now = clock::nowMs();
    const qint64 minute = 60 * 1000;
    const QString today = AppDateUtils::getCurrentDateStr();
    const QString yesterday = AppDateUtils::dateStr(clock::now().date().addDays(-1));
    // The price is totalled from the lines, so it follows the dish prices; flags and notes are set
    // afterwards on bills.last().
    const auto bill = [](QString number, QString date, QString table, QString staffCode, QList<OrderedDish> lines,
                         qint64 createdAt) {
        Bill b;
        b.orderNumber = std::move(number);
        b.dateStr = std::move(date);
        b.tableNumber = std::move(table);
        b.staffCode = std::move(staffCode);
        b.orderedDishes = std::move(lines);
        b.billPrice = Bill::totalOf(b.orderedDishes);
        b.createdAt = createdAt;
        return b;
    };
    QList<Bill> bills;
    // Yesterday's bill, cooked and paid, under the number kPaidBillOfYesterday answers.
    bills << bill(yesterday + QStringLiteral("-TUR-014"), yesterday, QStringLiteral("9"), QStringLiteral("W03"),
                  {line(dish("Margherita"), 2, now - 1440 * minute), line(dish("Lemonade"), 2, now - 1440 * minute)},
                  now - 1440 * minute);
    bills.last().isCooked = true;
    bills.last().alreadyPaid = true;
    bills << bill(today + QStringLiteral("-TUR-001"), today, QStringLiteral("7"), QStringLiteral("W03"),
                  {line(dish("Tomato Soup"), 1, now - 95 * minute), line(dish("Chicken Curry"), 1, now - 95 * minute)},
                  now - 95 * minute);
    bills.last().isCooked = true;
    bills.last().alreadyPaid = true;
    // Cooked but unpaid, with a line note and a general note.
    bills << bill(billWithNote(), today, QStringLiteral("2"), kStaffWithoutPassword,
                  {line(dish("Steak Frites"), 2, now - 60 * minute, QStringLiteral("medium rare")),
                   line(dish("Espresso"), 2, now - 60 * minute)},
                  now - 60 * minute);
    bills.last().isCooked = true;
    bills.last().generalNote = QStringLiteral("Birthday: bring the cake with the coffee");
    // This bill and the next are both open at kTableWithOpenBills, giving the choice among a
    // table's open bills.
    bills << bill(today + QStringLiteral("-TUR-003"), today, kTableWithOpenBills, kStaffWithoutPassword,
                  {line(dish("Grilled Salmon"), 1, now - 30 * minute), line(dish("Iced Tea"), 2, now - 30 * minute)},
                  now - 30 * minute);
    bills << bill(today + QStringLiteral("-TUR-004"), today, kTableWithOpenBills, kStaffWithPassword,
                  {line(dish("Margherita"), 1, now - 10 * minute), line(dish("Quattro Formaggi"), 1, now - 10 * minute),
                   line(dish("Lemonade"), 3, now - 10 * minute)},
                  now - 10 * minute);
    bills.last().generalNote = QStringLiteral("No onions");
    // For the counter: a bill with more lines than its card lists, paid bills at tables whose
    // numbers sort as text (1, 10, 12), and one sent just before midnight and paid after it.
    bills << bill(kOpenBillWithManyLines(), today, QStringLiteral("12"), QStringLiteral("W04"),
                  {line(dish("Tomato Soup"), 2, now - 5 * minute), line(dish("Steak Frites"), 1, now - 5 * minute),
                   line(dish("Grilled Salmon"), 1, now - 5 * minute), line(dish("Lemonade"), 2, now - 5 * minute),
                   line(dish("Espresso"), 2, now - 5 * minute)},
                  now - 5 * minute);
    // Together with tables 10 and 12, table 1 gives numbers that sort differently as text than as
    // numbers.
    bills << bill(today + QStringLiteral("-TUR-006"), today, QStringLiteral("1"), QStringLiteral("W03"),
                  {line(dish("Margherita"), 1, now - 120 * minute), line(dish("Iced Tea"), 1, now - 120 * minute)},
                  now - 120 * minute);
    bills.last().isCooked = true;
    bills.last().alreadyPaid = true;
    // Today's midnight minus 8 minutes, that is 23:52 yesterday; the bill carries yesterday's
    // date.
    const qint64 beforeMidnight = QDateTime(clock::now().date(), QTime(0, 0)).toMSecsSinceEpoch() - 8 * minute;
    bills << bill(yesterday + QStringLiteral("-TUR-015"), yesterday, QStringLiteral("10"), kStaffWithPassword,
                  {line(dish("Quattro Formaggi"), 2, beforeMidnight), line(dish("Espresso"), 2, beforeMidnight)},
                  beforeMidnight);
    bills.last().isCooked = true;
    bills.last().alreadyPaid = true;
    const QString twoDaysAgo = dayText(2);
    // Two days are taken as 2 × 1440 minutes back from now; the second bill of that day is sent 30
    // minutes later.
    const qint64 twoDaysAgoMs = now - 2 * 1440 * minute;
    bills << bill(twoDaysAgo + QStringLiteral("-TUR-021"), twoDaysAgo, QStringLiteral("1"), kStaffWithoutPassword,
                  {line(dish("Chicken Curry"), 2, twoDaysAgoMs), line(dish("Tomato Soup"), 2, twoDaysAgoMs),
                   line(dish("Lemonade"), 1, twoDaysAgoMs), line(dish("Iced Tea"), 3, twoDaysAgoMs)},
                  twoDaysAgoMs);
    bills.last().isCooked = true;
    bills.last().alreadyPaid = true;
    bills << bill(twoDaysAgo + QStringLiteral("-TUR-022"), twoDaysAgo, QStringLiteral("10"), QStringLiteral("W03"),
                  {line(dish("Steak Frites"), 3, twoDaysAgoMs + 30 * minute)}, twoDaysAgoMs + 30 * minute);
    bills.last().isCooked = true;
    bills.last().alreadyPaid = true;
    // Bills are written in list order, each failure logged under its number.
    for (const Bill &b : bills) {
        auto adding = db.addBill(b);
        check(co_await adding, b.orderNumber);
    }

    // The state's cached lists are dropped so that they are read again from what was just written.
    state.invalidateCategories();
    state.invalidateStaff();
    state.invalidateDishes();
    state.invalidateBills();
    // staff[0] is W01, the member without a password.
    state.setCurrentStaff(staff[0]);
    CurrentOrderNotifier &cart = state.currentOrder();
    // The cart is cleared first, then filled with four additions over three dishes.
    cart.clear();
    cart.addDish(dish("Steak Frites"));
    cart.addDish(dish("Steak Frites"));
    cart.addDish(dish("Lemonade"));
    cart.addDish(dish("Espresso"));
    // True only when every checked write succeeded.
    co_return ok;
}

} // namespace tablebee::tour
