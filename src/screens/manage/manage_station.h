#pragma once

#include "app_state.h"
#include "qml_singleton.h"

#include "database/database_service.h"

#include <QHash>
#include <QObject>

#include <functional>

namespace tablebee {

/// What the administrator's dish, category and staff screens share: the application state, the
/// one read of a single dish's photo (the editor keeps the bytes it saves back), and a revision
/// per dish photo changed here, so that views showing `image://dishphoto/<id>/<revision>` load
/// the new picture rather than the decoded one they hold.
///
/// Threads: the UI thread. Made by the composition root; `state` and `db` outlive it.
class ManageStation : public QObject {
    Q_OBJECT
public:
    ManageStation(AppState &state, DatabaseService &db, QObject *parent = nullptr);

    [[nodiscard]] AppState &state() const { return m_state; }
    /// The stored photo of one dish (none when it has none or is gone), read on the database
    /// thread.
    [[nodiscard]] QFuture<Result<std::optional<QByteArray>>> readPhoto(qint64 dishId) const;

    /// How often the photo of `dishId` was changed from this device's editor since start.
    [[nodiscard]] Q_INVOKABLE int photoRevision(qint64 dishId) const { return m_revisions.value(dishId); }
    /// The photo of `dishId` was stored anew (or removed): decoded copies are let go and
    /// views hear photoChanged.
    void notePhotoChanged(qint64 dishId);
    /// Where decoded copies of a dish's photo are let go (the app's photo provider); none
    /// where nothing is cached.
    void setPhotoRelease(std::function<void(qint64)> release) { m_release = std::move(release); }

Q_SIGNALS:
    void photoChanged(qint64 dishId);

private:
    AppState &m_state;
    DatabaseService &m_db;
    QHash<qint64, int> m_revisions;
    std::function<void(qint64)> m_release;
};

/// The station's shared part as QML's `Manage`.
struct ManageStationForeign : QmlSingleton<ManageStation> {
    Q_GADGET
    QML_FOREIGN(tablebee::ManageStation)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Manage)
};

} // namespace tablebee
