/*
 * Defines the manage screens' logging category, and the station's photo reads and per-dish count
 * of photo changes.
 */
#include "manage_station.h"
#include "manage_logging.h"

Q_LOGGING_CATEGORY(lcManage, "tablebee.manage")

namespace tablebee {

ManageStation::ManageStation(AppState &state, DatabaseService &db, QObject *parent)
    : QObject(parent), m_state(state), m_db(db)
{
}

QFuture<Result<std::optional<QByteArray>>> ManageStation::readPhoto(qint64 dishId) const
{
    return m_db.getDishPhoto(dishId);
}

void ManageStation::notePhotoChanged(qint64 dishId)
{
    // A dish id not yet counted starts at 0, so its first change gives revision 1. Decoded copies
    // are let go before the signal, so views reload the new picture.
    ++m_revisions[dishId];
    if (m_release)
        m_release(dishId);
    Q_EMIT photoChanged(dishId);
}

} // namespace tablebee
