/*
 * Builds one device's services in member order: paths come from the arguments, then settings from
 * the settings file, then stores, database, sync, address lookup and messaging, several configured
 * from those settings. After construction the sync service is handed its room client factory, its
 * queue store and the order number generator. A settings problem is logged and kept in
 * settingsProblem.
 */
#include "device_services.h"

#include "room_client_factory.h"
#include "services_logging.h"

namespace tablebee {

namespace {

ProgramSettings::Loaded loadSettings(const AppPaths &paths)
{
    auto loaded = ProgramSettings::load(paths.settingsPath);
    if (!loaded.problem.isEmpty())
        qCWarning(lcServices).noquote() << "settings file" << paths.settingsPath << "not used:" << loaded.problem;
    return loaded;
}

} // namespace

DeviceServices::DeviceServices(const QStringList &arguments, UnifiedMessagingService::Options messaging)
    : paths(AppPaths::resolve(arguments))
    , settings([this] {
        // settingsProblem is declared before settings, so it already exists when this initializer
        // assigns it.
        auto loaded = loadSettings(paths);
        settingsProblem = loaded.problem;
        return loaded.settings;
    }())
    , preferencesStore(paths.openPreferences())
    , preferences(*preferencesStore)
    , orderNumbers(*preferencesStore)
    , database(DatabaseOptions{paths.databasePath, settings.initialAdminPassword})
    , webrtc(std::make_shared<hive::gst::GstWebRtcEngine>())
    , sync(database, [this] {
        SyncServiceOptions options{settings.syncPassPhrase};
        options.maxMessageBytes = qsizetype(settings.maxMessageBytes);
        return options;
    }())
    , wanIp(network, WanIpService::Options{settings.publicIpJsonUrl, settings.publicIpTextUrl, std::chrono::milliseconds(10000),
                                           deviceSslConfiguration(settings)})
    , messaging(sync, wanIp, messaging)
{
    sync.setRoomClientFactory(roomClientFactory(settings, webrtc));
    // The store is owned here and declared before sync, so it outlives the sync service that keeps
    // this raw pointer.
    sync.setQueueStore(preferencesStore.get());
    sync.setOrderNumbers(&orderNumbers);
}

DeviceServices::~DeviceServices() = default;

} // namespace tablebee
