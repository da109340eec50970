/*
 * Shared pieces of the state holders: announce sends a change to the other devices and only logs a
 * failure, and jsonText gives compact JSON for message bodies. setStatus settles loading and
 * error. track turns a write coroutine into a request id and passes it to finishWhenDone, whose
 * signals are queued, so QML always holds the id before it hears the end.
 */
#include "notifier.h"

#include "appstate_logging.h"
#include "display_texts.h"
#include "refused_write.h"

#include <exception>

namespace tablebee {

QCoro::Task<void> announce(MessageSender &sender, QString body, QString title, Json userInfo)
{
    bool failed = false;
    QString failure;
    try {
        auto sending = sender.sendMessage(std::move(body), title, std::move(userInfo));
        co_await sending;
    } catch (const std::exception &e) {
        failed = true;
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failed = true;
        failure = QStringLiteral("unknown error");
    }
    if (failed)
        qCWarning(lcAppState).noquote() << "Failed to send " + title + " message: " + failure;
}

QString jsonText(const Json &json)
{
    // An indent of -1 gives compact output with no line breaks; the replace handler substitutes
    // invalid UTF-8 instead of throwing, and ensure_ascii false keeps non-ASCII text as it is.
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString Notifier::errorText() const
{
    return m_error.isEmpty() ? QString() : texts::error(m_error);
}

void Notifier::setStatus(QString error)
{
    // The first call always emits, because loading starts true: setStatus({}) after a clean first
    // load still signals even though the error stays empty.
    if (!m_loading && error == m_error)
        return;
    m_loading = false;
    m_error = std::move(error);
    Q_EMIT statusChanged();
    Q_EMIT changed();
}

namespace {
QCoro::Task<void> finishWhenDone(QPointer<Notifier> self, QCoro::Task<bool> write, int id, QString failureText)
{
    const bool ok = co_await write;
    // If the holder was destroyed while the write ran, neither finished nor errorOccurred is
    // emitted.
    if (!self)
        co_return;
    // Queued: QML hears the end only after the call that started the write has returned its
    // id, even when the write ends at once.
    QMetaObject::invokeMethod(
        self.data(),
        [self, id, ok, failureText] {
            if (!ok)
                Q_EMIT self->errorOccurred(failureText);
            Q_EMIT self->finished(id, ok);
        },
        Qt::QueuedConnection);
}
} // namespace

QCoro::Task<bool> refusedWrite(QString what, QString why)
{
    qCWarning(lcAppState).noquote() << what + " not stored: " + why;
    co_return false;
}

int Notifier::track(QCoro::Task<bool> write, QString failureText)
{
    // Ids start at 1, so 0 is never a request id.
    const int id = ++m_lastRequest;
    finishWhenDone(QPointer<Notifier>(this), std::move(write), id, std::move(failureText));
    return id;
}

} // namespace tablebee
