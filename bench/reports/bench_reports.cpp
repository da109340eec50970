// The reports over a long history of paid bills: how long each tab's figures take on the
// database thread, and how long the screen waits after a period is chosen.
//
//   bench_reports [--bills N] [--runs N]
//
// A real database in a temporary folder holds N paid bills (50,000 unless told) over the last
// 60 days, of one to six lines from a menu of 40 dishes, under 12 waiter codes.
//
// Printed, each the best, the median and the worst of --runs (7) in milliseconds, from the
// request on the UI thread to its answer back there:
// - "first open": the first report on the file (it makes the paid bills' index), once;
// - "sales <period>": the sales tab's figures of today, the week and the month (total, orders,
//   trend, latest ten): what choosing a period costs;
// - "dishes", "staff": each table of every paid bill alone;
// - "open": what the screen asks when it opens (the sales of today with both tables);
// - "export month": what the export asks (every bill of the month, the month's tables);
// - "desk <period>": a ReportsDesk switching to the period, until its figures are there.
//
// Not a test: it prints figures.

#include "database/database_service.h"
#include "reports_desk.h"
#include "util/clock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace tablebee;

namespace {

struct Figures {
    QList<double> ms;
    void print(const char *name) const
    {
        QList<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%-18s best %8.1f  median %8.1f  worst %8.1f ms\n", name, sorted.first(), sorted.at(sorted.size() / 2),
                    sorted.last());
    }
};

void fill(DatabaseService &db, int count)
{
    db.run([count](DatabaseWorker &w) {
          if (!w.ensureOpen())
              qFatal("cannot open the database");
          SqliteConnection &c = w.connection();
          Transaction t(c);
          if (!t.begin())
              qFatal("cannot begin");
          QRandomGenerator random(42);
          const QDate today = clock::now().date();
          QList<Dish> menu;
          for (int i = 0; i < 40; ++i) {
              Dish d;
              d.name = QStringLiteral("Dish %1").arg(i);
              d.category = QStringLiteral("Main");
              d.price = 4.5 + i;
              d.unit = QStringLiteral("plate");
              if (i % 7 == 0) {
                  d.promoInfo = QStringLiteral("Offer");
                  d.promoPrice = d.price - 1;
              }
              menu.append(d);
          }
          QHash<QString, int> sequence;
          for (int i = 0; i < count; ++i) {
              const QDate day = today.addDays(-int(random.bounded(60)));
              const QString dayText = day.toString(QStringLiteral("yyyyMMdd"));
              Bill b;
              b.orderNumber = dayText + QStringLiteral("-%1-%2")
                                            .arg(QString::number(i % 4000 / 1000 + 0xA00, 16).toUpper())
                                            .arg(++sequence[dayText], 4, 10, QLatin1Char('0'));
              b.staffCode = QStringLiteral("W%1").arg(random.bounded(12));
              b.tableNumber = QString::number(random.bounded(1, 30));
              const int lines = int(random.bounded(1, 7));
              for (int l = 0; l < lines; ++l)
                  b.orderedDishes.append(OrderedDish{menu.at(int(random.bounded(40))), int(random.bounded(1, 4)), std::nullopt,
                                                     0});
              b.billPrice = Bill::totalOf(b.orderedDishes);
              b.alreadyPaid = true;
              b.isCooked = true;
              b.dateStr = dayText;
              b.createdAt = QDateTime(day, QTime(int(random.bounded(10, 23)), 0)).toMSecsSinceEpoch();
              if (!w.addBill(b))
                  qFatal("cannot add a bill");
          }
          if (!t.commit())
              qFatal("cannot commit");
      }).waitForFinished();
}

Figures time(int runs, const std::function<void()> &once)
{
    Figures f;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        once();
        f.ms.append(double(timer.nsecsElapsed()) / 1e6);
    }
    return f;
}

reports::Request request(const QString &period, int latest, reports::Request::Scope dishes, reports::Request::Scope staff)
{
    reports::Request r;
    r.period = reports::Period::named(period, clock::now().date());
    r.latestRows = latest;
    r.dishes = dishes;
    r.staff = staff;
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // figures show as they come, also into a pipe
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("bills"), QStringLiteral("Paid bills held."), QStringLiteral("n"), QStringLiteral("50000")});
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Runs of each figure."), QStringLiteral("n"), QStringLiteral("7")});
    parser.process(app);
    const int bills = parser.value(QStringLiteral("bills")).toInt();
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());

    QTemporaryDir dir;
    DatabaseService db(DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000});
    QElapsedTimer filling;
    filling.start();
    fill(db, bills);
    std::printf("%d paid bills written in %.1f s\n", bills, double(filling.elapsed()) / 1000.0);

    using Scope = reports::Request::Scope;
    const auto ask = [&db](const reports::Request &r) {
        return [&db, r] {
            const Result<reports::Report> report = reports::report(db, r).result();
            if (!report)
                qFatal("report failed: %s", qPrintable(report.error()));
        };
    };
    // The file's pages read once; the first report also makes the paid bills' index.
    time(1, ask(request(QStringLiteral("today"), 10, Scope::all, Scope::all))).print("first open");
    for (const char *period : {"today", "week", "month"})
        time(runs, ask(request(QString::fromLatin1(period), 10, Scope::none, Scope::none)))
            .print(qPrintable(QStringLiteral("sales %1").arg(QString::fromLatin1(period))));
    time(runs, ask(request(QStringLiteral("today"), 0, Scope::all, Scope::none))).print("dishes");
    time(runs, ask(request(QStringLiteral("today"), 0, Scope::none, Scope::all))).print("staff");
    time(runs, ask(request(QStringLiteral("today"), 10, Scope::all, Scope::all))).print("open");
    time(runs, ask(request(QStringLiteral("month"), -1, Scope::period, Scope::period))).print("export month");

    // The screen's own state: a period chosen, until its figures are there.
    ReportsStation station(db, nullptr);
    ReportsDesk desk;
    desk.setStation(&station);
    while (desk.phase() == QLatin1String("loading"))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (const char *period : {"week", "month", "today"}) {
        Figures f;
        for (int i = 0; i < runs; ++i) {
            // Away and back, so that each run asks again: away to a period that is neither
            // the one shown nor the one timed (choosing the one shown changes nothing).
            QString away;
            for (const char *other : {"today", "week", "month"})
                if (QLatin1String(other) != QLatin1String(period) && QLatin1String(other) != desk.period())
                    away = QString::fromLatin1(other);
            desk.setPeriod(away);
            bool changed = false;
            auto connection = QObject::connect(&desk, &ReportsDesk::salesChanged, &desk, [&] { changed = true; });
            while (!changed)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QObject::disconnect(connection);
            changed = false;
            connection = QObject::connect(&desk, &ReportsDesk::salesChanged, &desk, [&] { changed = true; });
            QElapsedTimer timer;
            timer.start();
            desk.setPeriod(QString::fromLatin1(period));
            while (!changed)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            f.ms.append(double(timer.nsecsElapsed()) / 1e6);
            QObject::disconnect(connection);
        }
        f.print(qPrintable(QStringLiteral("desk %1").arg(QString::fromLatin1(period))));
    }
    return 0;
}
