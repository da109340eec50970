#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <utility>

namespace tablebee {

/// Calls `fn(future)` on `receiver`'s thread once `future` has finished (a cancelled or
/// failed future included: `fn` looks at it). Never calls it once `receiver` is gone.
///
/// This Qt's `QFuture::then(context, …)` asserts when its context is destroyed before the
/// future ends, which a closed screen, a dropped connection or a finished test easily does;
/// a watcher owned by the receiver dies with it instead. Call on `receiver`'s thread.
template<typename T, typename Fn>
void whenFinished(QObject *receiver, const QFuture<T> &future, Fn &&fn)
{
    auto *watcher = new QFutureWatcher<T>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, fn = std::forward<Fn>(fn)]() mutable {
                         watcher->deleteLater();
                         // `fn` may destroy the receiver, and with it this watcher.
                         const QFuture<T> done = watcher->future();
                         auto call = std::move(fn);
                         call(done);
                     });
    watcher->setFuture(future);
}

} // namespace tablebee
