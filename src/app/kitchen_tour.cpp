/*
 * Puts four hand-made orders on the kitchen board for the tour. An anonymous helper builds one
 * ordered line. seedKitchenTour waits for the board's first reading to end, then builds each order
 * relative to the current time and adds it straight to the board.
 */
#include "kitchen_tour.h"

#include "app_state.h"
#include "util/clock.h"

#include <QCoro/QCoroSignal>

namespace tablebee {

namespace {

// Every line is sold by the "plate". addedAt is an offset in milliseconds from the order's making;
// the order lambda turns it into an absolute time.
OrderedDish line(const char *name, const char *category, double price, int count, qint64 addedAt,
                 std::optional<QString> note = std::nullopt)
{
    Dish dish;
    dish.name = QString::fromUtf8(name);
    dish.category = QString::fromUtf8(category);
    dish.price = price;
    dish.unit = QStringLiteral("plate");
    return OrderedDish{dish, count, std::move(note), addedAt};
}

} // namespace

QCoro::Task<void> seedKitchenTour(AppState &state)
{
    KitchenOrdersNotifier &board = state.kitchenOrders();
    // The board's first reading would replace what is put on it before the reading ends.
    if (board.isLoading()) {
        // Waits for a single statusChanged, after which the board is taken to have finished its
        // reading.
        auto read = qCoro(&board, &Notifier::statusChanged);
        co_await read;
    }
    const qint64 now = clock::nowMs();
    const QString date = clock::now().toString(QStringLiteral("yyyyMMdd"));
    const auto order = [&](int sequence, const char *table, qint64 minutesAgo, QList<OrderedDish> lines,
                           std::optional<QString> generalNote = std::nullopt, bool finished = false) {
        KitchenOrder o;
        // The sequence is padded to three digits with zeros: sequence 3 gives the date followed by
        // "-TUR-003".
        o.orderNumber = date + QStringLiteral("-TUR-%1").arg(sequence, 3, 10, QLatin1Char('0'));
        o.tableNumber = QString::fromLatin1(table);
        // Minutes become milliseconds: 12 minutes ago gives 720,000 ms before now.
        o.createdAt = now - minutesAgo * 60'000;
        // The green tea's 120,000 ms offset lands two minutes after order 3's making, which is one
        // minute before now.
        for (OrderedDish &l : lines)
            l.addedAt += o.createdAt;
        o.orderedDishes = std::move(lines);
        o.generalNote = std::move(generalNote);
        o.dateStr = date;
        o.isFinished = finished;
        board.addOrder(o);
    };
    // Oldest first, as they came in. Times of the lines count from the order's making: the
    // green tea came two minutes later.
    order(1, "7", 25, {line("Margherita Pizza", "Main", 11.0, 3, 0), line("Caesar Salad", "Vegetable", 8.0, 1, 0)});
    order(2, "12", 12,
          {line("Beef Burger", "Meat", 14.0, 1, 0, QStringLiteral("Medium rare")), line("French Fries", "Side", 4.5, 2, 0)});
    order(3, "4", 3,
          {line("Tomato Soup", "Soup", 6.5, 2, 0, QStringLiteral("No onions")), line("Grilled Salmon", "Fish", 18.0, 1, 0),
           line("Green Tea", "Beverage", 3.0, 1, 120'000)},
          QStringLiteral("Nut allergy at this table"));
    // The only finished order, and at 40 minutes the oldest.
    order(4, "2", 40, {line("Lemonade", "Beverage", 3.5, 2, 0), line("Chocolate Cake", "Dessert", 6.0, 1, 0)},
          std::nullopt, true);
}

} // namespace tablebee
