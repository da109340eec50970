/*
 * Follows a list holder through its Notifier and the row model it exposes as "model". It relays
 * status and count changes, and derives a single phase string from them.
 */
#include "list_status.h"

namespace tablebee {

ListStatus::ListStatus(QObject *parent) : QObject(parent)
{
    // phase depends on both status and count, so either change also announces phaseChanged.
    connect(this, &ListStatus::statusChanged, this, &ListStatus::phaseChanged);
    connect(this, &ListStatus::countChanged, this, &ListStatus::phaseChanged);
}

void ListStatus::setSource(const QVariant &source)
{
    // A source that is not a Notifier becomes null, the same as clearing the source.
    auto *notifier = qobject_cast<Notifier *>(source.value<QObject *>());
    if (notifier == m_notifier)
        return;
    if (m_notifier)
        m_notifier->disconnect(this);
    if (m_model)
        m_model->disconnect(this);
    m_notifier = notifier;
    // Every list holder offers its rows as `model`.
    m_model = notifier ? qobject_cast<RecordListModelBase *>(notifier->property("model").value<QObject *>()) : nullptr;
    if (m_notifier)
        connect(m_notifier, &Notifier::statusChanged, this, &ListStatus::statusChanged);
    if (m_model)
        connect(m_model, &RecordListModelBase::countChanged, this, &ListStatus::countChanged);
    Q_EMIT sourceChanged();
    Q_EMIT statusChanged();
    Q_EMIT countChanged();
}

QString ListStatus::phase() const
{
    // Loading wins over error, and error over empty. For example, a reload of a list with 5 rows
    // still reports "loading".
    if (loading())
        return QStringLiteral("loading");
    if (hasError())
        return QStringLiteral("error");
    return count() == 0 ? QStringLiteral("empty") : QStringLiteral("ready");
}

} // namespace tablebee
