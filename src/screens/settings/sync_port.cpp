#include "sync_port.h"

#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <QCoro/QCoroFuture>

#include <memory>

namespace tablebee {

ServiceSyncPort::ServiceSyncPort(SyncService &sync, QObject *parent) : SyncPort(parent), m_sync(sync) {}

QCoro::Task<SyncAsk> ServiceSyncPort::requestSync()
{
    // Listening before the request goes out, so that no report can be missed; whichever of
    // the report and the time limit comes first ends the wait.
    auto promise = std::make_shared<QPromise<std::optional<FullSyncReport>>>();
    promise->start();
    auto done = std::make_shared<bool>(false);
    auto finish = [promise, done](std::optional<FullSyncReport> report) {
        if (std::exchange(*done, true))
            return;
        promise->addResult(std::move(report));
        promise->finish();
    };
    auto listener = std::make_unique<QObject>();
    connect(&m_sync.fullSync(), &FullSync::requestEnded, listener.get(),
            [finish](const FullSyncReport &report) { finish(report); });
    auto *timer = new QTimer(listener.get());
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, listener.get(), [finish] { finish(std::nullopt); });
    // Answers in parts keep coming for a while: each part gives the wait its full length again.
    connect(&m_sync.fullSync(), &FullSync::progressChanged, listener.get(), [this, timer](const FullSyncProgress &p) {
        if (timer->isActive())
            timer->start();
        Q_EMIT progress(p);
    });

    QPointer<ServiceSyncPort> alive(this);
    auto asking = m_sync.requestSync();
    const bool asked = co_await asking;
    if (!alive || !asked)
        co_return SyncAsk{};
    timer->start(m_sync.fullSync().collectionTime() + m_allowance);
    auto ending = promise->future();
    const std::optional<FullSyncReport> report = co_await ending;
    listener.reset();
    if (!report)
        co_return SyncAsk{SyncAsk::Kind::failed, {}};
    if (report->answered == 0)
        co_return SyncAsk{SyncAsk::Kind::noAnswer, *report};
    co_return SyncAsk{report->merged ? SyncAsk::Kind::merged : SyncAsk::Kind::failed, *report};
}

} // namespace tablebee
