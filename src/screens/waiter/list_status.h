#pragma once

#include "notifier.h"
#include "record_list_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// What a screen shows of one list holder besides its rows: loading, the error, how many
/// rows. (QML's tools do not see the holders' inherited properties — their base classes are
/// named without their namespace, or are templates — so this reads them in C++; `source` is
/// untyped for the same reason.)
///
/// Threads: the UI thread. `source` is a list holder of AppState (`AppState.bills`) and
/// outlives this object.
class ListStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged REQUIRED)
    Q_PROPERTY(bool loading READ loading NOTIFY statusChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY statusChanged)
    /// "Error: …" in the language, or "".
    Q_PROPERTY(QString error READ error NOTIFY statusChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// "loading", "error", "empty" or "ready", as ListStates takes it.
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)

public:
    explicit ListStatus(QObject *parent = nullptr);

    [[nodiscard]] QVariant source() const { return QVariant::fromValue<QObject *>(m_notifier.data()); }
    void setSource(const QVariant &source);
    [[nodiscard]] bool loading() const { return m_notifier && m_notifier->isLoading(); }
    [[nodiscard]] bool hasError() const { return m_notifier && m_notifier->hasError(); }
    [[nodiscard]] QString error() const { return m_notifier ? m_notifier->errorText() : QString(); }
    [[nodiscard]] int count() const { return m_model ? m_model->count() : 0; }
    [[nodiscard]] QString phase() const;

Q_SIGNALS:
    void sourceChanged();
    void statusChanged();
    void countChanged();
    void phaseChanged();

private:
    QPointer<Notifier> m_notifier;
    QPointer<RecordListModelBase> m_model;
};

} // namespace tablebee
