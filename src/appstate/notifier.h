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

/// What every state holder has in common: it lives on the UI thread for the whole run.
///
/// For QML: `loading` until its first answer, then `hasError`/`error` (the translated text)
/// or its data; the list holders add a `model` that changes row by row. Every write QML
/// calls returns a request id at once and ends with one finished(requestId, ok), never
/// before the call has returned; a failed write also emits errorOccurred with the text to
/// show, which AppState gathers into its own errorOccurred.
///
/// Operations are coroutines that may interleave at their waiting points. C++ callers await
/// them directly.
///
/// Subclasses name it with its namespace (`public tablebee::Notifier`): QML's tools find a base
/// class only by the name moc records, and then know its properties on the subclass too.
class Notifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ isLoading NOTIFY statusChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY statusChanged)
    /// "Error: …" in the language, or "".
    Q_PROPERTY(QString error READ errorText NOTIFY statusChanged)
public:
    using QObject::QObject;

    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] bool hasError() const { return !m_error.isEmpty(); }
    /// The error as shown ("Error: …"); empty unless hasError().
    [[nodiscard]] QString errorText() const;
    /// The error as the listing gave it; empty unless hasError().
    [[nodiscard]] const QString &rawError() const { return m_error; }

Q_SIGNALS:
    /// The holder's value changed (the list holders: their status; their rows are told by
    /// their model).
    void changed();
    void statusChanged();
    /// A reload from the database has been applied (or has failed).
    void refreshed();
    /// The end of the write that returned `requestId`.
    void finished(int requestId, bool ok);
    /// A write failed; `message` is the text to show.
    void errorOccurred(const QString &message);

protected:
    /// Starts a holder's first load from the event loop rather than from its constructor:
    /// whoever binds to a new holder sees its initial state and then hears of the answer,
    /// even when the database answers before the constructor would have returned.
    template<typename Load>
    void startLoading(Load load)
    {
        QMetaObject::invokeMethod(this, std::move(load), Qt::QueuedConnection);
    }

    /// Loading ends, with an error text or none.
    void setStatus(QString error);

    template<typename S>
    void replaceState(S &state, S next)
    {
        state = std::move(next);
        Q_EMIT changed();
    }

    /// Runs a write for QML: returns its request id; `write` goes on by itself.
    int track(QCoro::Task<bool> write, QString failureText);

    /// Reads a listing into `model` (by its keyed diff) and settles the status; on a failed
    /// listing the rows go and the error shows. Rows the holder edited while the listing was
    /// read stay as the holder shows them (the listing may predate the edit), so that a busy
    /// holder never reads its listing twice; a model with a static `listedBefore(item, row)`
    /// places a row added meanwhile by it. A listing overtaken by a later refresh is dropped
    /// (the later one applies, whichever answer comes back first).
    template<typename Model, typename List>
    QCoro::Task<void> refreshInto(Model &model, List list)
    {
        QPointer<Notifier> alive(this);
        const quint64 refresh = ++m_refreshes;
        model.trackEdits();
        auto listing = list();
        auto result = co_await listing;
        if (!alive || refresh != m_refreshes)
            co_return;
        if (result) {
            applyKeepingEdits(model, *result);
            setStatus({});
        } else {
            model.apply({});
            setStatus(result.error());
        }
        Q_EMIT refreshed();
    }

    /// model.applyKeepingEdits, with the model's order when it has one.
    template<typename Model, typename Items>
    static void applyKeepingEdits(Model &model, const Items &listing)
    {
        using Item = typename Model::Item;
        if constexpr (requires(const Item &item) { Model::listedBefore(item, item); })
            model.applyKeepingEdits(listing, &Model::listedBefore);
        else
            model.applyKeepingEdits(listing);
    }

    /// refreshInto for a long listing: an empty `model` first takes `head`, the listing's
    /// beginning read alone (its rows in the listing's order), so that a first screen shows
    /// before the whole listing is read; when `complete(head)` says it is the whole listing,
    /// that is all, else the whole listing follows through refreshInto. The holder stays
    /// loading until then. The head keeps the rows edited meanwhile as refreshInto does; one
    /// overtaken by a later refresh is dropped with the rest.
    template<typename Model, typename Head, typename Complete, typename List>
    QCoro::Task<void> refreshInStages(Model &model, Head head, Complete complete, List list)
    {
        QPointer<Notifier> alive(this);
        if (model.rowCount() == 0) {
            const quint64 refresh = ++m_refreshes;
            model.trackEdits();
            auto reading = head();
            auto first = co_await reading;
            if (!alive || refresh != m_refreshes)
                co_return;
            if (first) {
                applyKeepingEdits(model, *first);
                if (complete(*first)) {
                    setStatus({});
                    Q_EMIT refreshed();
                    co_return;
                }
            }
        }
        auto rest = refreshInto(model, std::move(list));
        co_await rest;
    }

    /// What a change tells the other devices.
    struct Announcement {
        QString body;
        QString title;
        Json userInfo;
    };

    /// The common change: awaits the database's answer to `writing`; when true, brings the
    /// holder up to date with `update` (while the holder exists) and then announces. Returns
    /// the database's answer. Takes no `this`, so that it can run on after the holder went.
    template<typename Derived>
    static QCoro::Task<bool> writeUpdateAnnounce(QPointer<Derived> alive, QFuture<bool> writing,
                                                 std::function<QCoro::Task<void>(Derived &)> update,
                                                 MessageSender &sender, Announcement announcement)
    {
        if (!co_await writing)
            co_return false;
        if (alive) {
            auto updating = update(*alive);
            co_await updating;
        }
        auto sending = announce(sender, std::move(announcement.body), std::move(announcement.title),
                                std::move(announcement.userInfo));
        co_await sending;
        co_return true;
    }

    /// writeUpdateAnnounce for changes others wait for (an order on its way to the kitchen):
    /// the announcement goes out as soon as the write has succeeded, and the holder is brought
    /// up to date beside it (its own database step does not hold the message back; a failed
    /// or slow one does not stop it). Ends when both have.
    template<typename Derived>
    static QCoro::Task<bool> writeAnnounceUpdate(QPointer<Derived> alive, QFuture<bool> writing,
                                                 std::function<QCoro::Task<void>(Derived &)> update,
                                                 MessageSender &sender, Announcement announcement)
    {
        if (!co_await writing)
            co_return false;
        auto sending = announce(sender, std::move(announcement.body), std::move(announcement.title),
                                std::move(announcement.userInfo));
        if (alive) {
            auto updating = update(*alive);
            co_await updating;
        }
        co_await sending;
        co_return true;
    }

private:
    bool m_loading = true;
    QString m_error;
    int m_lastRequest = 0;
    quint64 m_refreshes = 0;
};

} // namespace tablebee
