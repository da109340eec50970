#pragma once

#include "database/reports.h"
#include "qml_singleton.h"

#include <QObject>

namespace tablebee {

class SyncEvents;

/// What the report screens share: the database, whose paid bills they read as aggregate
/// figures on its thread, and the word that the bills changed (a payment, an order or a
/// merged sync from another device) so that an open report is taken again.
///
/// Threads: the UI thread. Made by the composition root; `db` and `events` outlive it.
class ReportsStation : public QObject {
    Q_OBJECT
public:
    ReportsStation(DatabaseService &db, SyncEvents *events, QObject *parent = nullptr);

    /// The figures `request` asks for, computed on the database thread.
    [[nodiscard]] QFuture<Result<reports::Report>> report(const reports::Request &request) const;
    /// This device changed its bills (the counter took a payment): open reports are taken again.
    void noteBillsChanged() { Q_EMIT billsChanged(); }

Q_SIGNALS:
    void billsChanged();

private:
    DatabaseService &m_db;
};

/// The station's shared part as QML's `Reports`.
struct ReportsStationForeign : QmlSingleton<ReportsStation> {
    Q_GADGET
    QML_FOREIGN(tablebee::ReportsStation)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Reports)
};

} // namespace tablebee
