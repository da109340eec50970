#pragma once

#include "app_state.h"
#include "qml_singleton.h"

#include "backup/backup_service.h"

#include <QObject>

namespace tablebee {

/// What the backup page needs from the device: the backup service and the application state,
/// which reads the restored data once a restore is done.
///
/// Threads: the UI thread. Made by the composition root; `service` and `state` outlive it.
class BackupStation : public QObject {
    Q_OBJECT
public:
    BackupStation(BackupService &service, AppState &state, QObject *parent = nullptr)
        : QObject(parent), m_service(service), m_state(state)
    {
    }

    [[nodiscard]] BackupService &service() const { return m_service; }
    [[nodiscard]] AppState &state() const { return m_state; }

private:
    BackupService &m_service;
    AppState &m_state;
};

/// The page's shared part as QML's `Backup`.
struct BackupStationForeign : QmlSingleton<BackupStation> {
    Q_GADGET
    QML_FOREIGN(tablebee::BackupStation)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Backup)
};

} // namespace tablebee
