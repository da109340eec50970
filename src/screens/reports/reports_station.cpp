#include "reports_station.h"

#include "sync/sync_events.h"

namespace tablebee {

ReportsStation::ReportsStation(DatabaseService &db, SyncEvents *events, QObject *parent) : QObject(parent), m_db(db)
{
    if (!events)
        return;
    // Every change of a bill that other devices tell of; a burst is taken as one by the screens.
    connect(events, &SyncEvents::orderMade, this, &ReportsStation::billsChanged);
    connect(events, &SyncEvents::orderChanged, this, &ReportsStation::billsChanged);
    connect(events, &SyncEvents::billPaid, this, &ReportsStation::billsChanged);
    connect(events, &SyncEvents::checkout, this, &ReportsStation::billsChanged);
    connect(events, &SyncEvents::billsChanged, this, &ReportsStation::billsChanged);
    connect(events, &SyncEvents::syncCompleted, this, [this](bool merged) {
        if (merged)
            Q_EMIT billsChanged();
    });
}

QFuture<Result<reports::Report>> ReportsStation::report(const reports::Request &request) const
{
    return reports::report(m_db, request);
}

} // namespace tablebee
