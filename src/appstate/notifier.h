#pragma once

#include "async_state.h"
#include "sync/hive_protocols.h"
#include "util/json.h"
#include "util/result.h"

#include <QFuture>
#include <QObject>
#include <QPointer>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

namespace tablebee {

/// Tells the other devices about a local change: sends `body` under `title` with `userInfo`
/// (which holds "action": title and the payload) and waits until the messaging service has
/// handed it over or queued it. A failure is logged ("Failed to send <title> message: …")
/// and goes no further: the local change stands.
QCoro::Task<void> announce(MessageSender &sender, QString body, QString title, Json userInfo);

/// The compact JSON text of a record's JSON form, as message bodies carry it.
[[nodiscard]] QString jsonText(const Json &json);

/// What every state holder has in common: it lives on the UI thread and emits changed()
/// after every change of its state, so that observers rebuild.
///
/// Operations are coroutines that may interleave at their waiting points. One that is still
/// running when its notifier is destroyed (invalidation) completes its database write and
/// its announcement; only the steps on the notifier's own state are skipped.
class Notifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();

protected:
    /// Starts a notifier's first load from the event loop rather than from its constructor:
    /// whoever binds to a new notifier sees its initial state and then hears changed(), even
    /// when the database answers before the constructor would have returned.
    template<typename Load>
    void startLoading(Load load)
    {
        QMetaObject::invokeMethod(this, std::move(load), Qt::QueuedConnection);
    }

    template<typename S>
    void replaceState(S &state, S next)
    {
        state = std::move(next);
        Q_EMIT changed();
    }

    /// What a change tells the other devices.
    struct Announcement {
        QString body;
        QString title;
        Json userInfo;
    };

    /// The common change: awaits the database's answer to `writing`; when true, reloads the
    /// notifier's state with `reload` (while the notifier exists) and then announces. Returns
    /// the database's answer. Takes no `this`, so that it can run on after the notifier went.
    template<typename Derived>
    static QCoro::Task<bool> writeReloadAnnounce(QPointer<Derived> alive, QFuture<bool> writing,
                                                 QCoro::Task<void> (Derived::*reload)(), MessageSender &sender,
                                                 Announcement announcement)
    {
        if (!co_await writing)
            co_return false;
        if (alive) {
            auto reloading = (alive.data()->*reload)();
            co_await reloading;
        }
        auto sending = announce(sender, std::move(announcement.body), std::move(announcement.title),
                                std::move(announcement.userInfo));
        co_await sending;
        co_return true;
    }

    /// Sets `state` to loading, runs the listing `list()` returns (a QFuture of a Result)
    /// and sets data or error with its answer. The previous data is not kept on error.
    template<typename T, typename List>
    QCoro::Task<void> loadInto(AsyncState<T> &state, List list)
    {
        QPointer<Notifier> alive(this);
        replaceState(state, AsyncState<T>::loading());
        auto listing = list();
        auto result = co_await listing;
        if (!alive)
            co_return;
        if (result)
            replaceState(state, AsyncState<T>::data(std::move(result).value()));
        else
            replaceState(state, AsyncState<T>::error(result.error()));
    }
};

} // namespace tablebee
