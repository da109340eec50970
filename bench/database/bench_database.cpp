// Database figures for bills: listing, the kitchen's query, adding a bill and adding lines.
// Each size is filled once into a temporary folder (5 lines a bill, a tenth of them still
// cooking). Times are wall-clock round trips through DatabaseService: the call, the work on
// the database thread and the result back; "call_us" is how long the calling thread itself
// was held by the call, which must stay tiny since the work runs elsewhere.
#include "database/database_service.h"
#include "util/allocator.h"
#include "util/password_hash.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <map>

#include <time.h>

using namespace tablebee;

namespace {

QList<OrderedDish> fiveLines(int seed)
{
    QList<OrderedDish> lines;
    for (int i = 0; i < 5; ++i) {
        Dish d;
        d.name = QStringLiteral("Dish number %1").arg((seed + i) % 200);
        d.category = QStringLiteral("Main");
        d.price = 7.5 + i;
        d.unit = QStringLiteral("plate");
        if (i == 2)
            d.promoPrice = 6.0;
        lines.append(OrderedDish{d, 1 + i % 3, i == 0 ? std::optional<QString>(QStringLiteral("no salt")) : std::nullopt,
                                 1732356000000 + i});
    }
    return lines;
}

Bill makeBill(int n)
{
    Bill b;
    b.orderNumber = QStringLiteral("202411%1-B3C-%2").arg(10 + n / 999 % 20).arg(n % 999 + 1, 3, 10, QLatin1Char('0'))
        + QStringLiteral("-%1").arg(n);
    b.staffCode = QStringLiteral("W%1").arg(n % 7);
    b.tableNumber = QString::number(n % 30 + 1);
    b.orderedDishes = fiveLines(n);
    b.billPrice = Bill::totalOf(b.orderedDishes);
    b.dateStr = QStringLiteral("202411%1").arg(10 + n / 999 % 20);
    b.createdAt = 1732356000000 + n;
    b.isCooked = n % 10 != 0;
    b.alreadyPaid = n % 10 > 1;
    return b;
}

struct Filled {
    QTemporaryDir dir;
    std::unique_ptr<DatabaseService> db;
    int next = 0;
};

Filled &database(int bills)
{
    static std::map<int, std::unique_ptr<Filled>> cache;
    auto &slot = cache[bills];
    if (!slot) {
        slot = std::make_unique<Filled>();
        slot->db = std::make_unique<DatabaseService>(
            DatabaseOptions{slot->dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000});
        slot->db
            ->run([bills](DatabaseWorker &w) {
                (void)w.ensureOpen();
                (void)w.connection().exec("BEGIN");
                for (int i = 0; i < bills; ++i)
                    w.addBill(makeBill(i));
                (void)w.connection().exec("COMMIT");
                return 0;
            })
            .waitForFinished();
        slot->next = bills;
    }
    return *slot;
}

template<typename Call>
void measure(benchmark::State &state, Call call)
{
    double heldNs = 0;
    QElapsedTimer held;
    for (auto _ : state) {
        held.start();
        auto future = call();
        heldNs += double(held.nsecsElapsed());
        benchmark::DoNotOptimize(future.result());
    }
    state.counters["call_us"] = benchmark::Counter(heldNs / 1000.0 / double(state.iterations()));
}

void BM_getAllBills(benchmark::State &state)
{
    auto &f = database(int(state.range(0)));
    measure(state, [&] { return f.db->getAllBills(); });
    state.counters["bills"] = double(state.range(0));
}

// CPU time spent on the database thread itself, which does not grow when other processes
// compete for the cores (wall time above does).
void BM_getAllBills_dbThreadCpu(benchmark::State &state)
{
    auto &f = database(int(state.range(0)));
    double cpuMs = 0;
    for (auto _ : state) {
        cpuMs += f.db
                     ->run([](DatabaseWorker &w) {
                         timespec a{}, b{};
                         clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
                         auto bills = w.getAllBills();
                         benchmark::DoNotOptimize(bills);
                         clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
                         return double(b.tv_sec - a.tv_sec) * 1e3 + double(b.tv_nsec - a.tv_nsec) / 1e6;
                     })
                     .result();
    }
    state.counters["db_cpu_ms"] = benchmark::Counter(cpuMs / double(state.iterations()));
}

void BM_getCookingBills(benchmark::State &state)
{
    auto &f = database(int(state.range(0)));
    measure(state, [&] { return f.db->getCookingBills(); });
}

void BM_addBill(benchmark::State &state)
{
    auto &f = database(int(state.range(0)));
    measure(state, [&] { return f.db->addBill(makeBill(f.next++)); });
}

void BM_addDishesToBill(benchmark::State &state)
{
    auto &f = database(int(state.range(0)));
    // Bill 0 is still cooking (n % 10 == 0), so lines can be added; it grows by one line a call.
    const QString number = makeBill(0).orderNumber;
    const QList<OrderedDish> line = fiveLines(3).mid(0, 1);
    measure(state, [&] { return f.db->addDishesToBill(number, line); });
}

void BM_passwordHash(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PasswordHash::hash(QStringLiteral("804927")));
}

BENCHMARK(BM_getAllBills)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_getAllBills_dbThreadCpu)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_getCookingBills)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_addBill)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_addDishesToBill)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_passwordHash)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    tablebee::tuneAllocator();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
