#pragma once

#include "config/app_paths.h"
#include "config/program_settings.h"
#include "database/database_service.h"
#include "gst_webrtc_engine.h"
#include "preferences/order_number_generator.h"
#include "preferences/preferences_service.h"
#include "sync/sync_service.h"
#include "unified_messaging_service.h"
#include "wan_ip_service.h"

#include <QNetworkAccessManager>

#include <memory>

namespace tablebee {

/// Everything one device runs on, built once by `DeviceComposition` (the app's and the
/// headless device program's): paths and settings, the database, preferences and order
/// numbers, the WebRTC engine of the peer links, the sync service with its stored queue, the
/// address lookup and the backend choice. Members are built in declaration order and
/// destroyed in reverse.
///
/// Threads: made and used on the UI thread.
class DeviceServices {
public:
    /// `arguments` may name the data folder (--data-dir).
    explicit DeviceServices(const QStringList &arguments, UnifiedMessagingService::Options messaging = {});
    ~DeviceServices();

    AppPaths paths;
    /// Why the settings file could not be used, when it could not ("" otherwise).
    QString settingsProblem;
    ProgramSettings settings;
    std::unique_ptr<KeyValueStore> preferencesStore;
    PreferencesService preferences;
    OrderNumberGenerator orderNumbers;
    DatabaseService database;
    QNetworkAccessManager network;
    /// Makes the peer links of the room client.
    std::shared_ptr<hive::gst::GstWebRtcEngine> webrtc;
    SyncService sync;
    WanIpService wanIp;
    MultipeerService multipeer;
    ReachabilityService reachability;
    UnifiedMessagingService messaging;
};

} // namespace tablebee
