// hive-server: the room API, the public-IP lookups and the Socket.IO signalling that
// the devices of a restaurant meet through.

#include "credentials.h"
#include "http_server.h"
#include "log.h"
#include "redis_bus.h"
#include "server_config.h"
#include "signalling.h"

#include <boost/asio/signal_set.hpp>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

void printUsage()
{
    std::printf("Usage: hive-server --config FILE\n"
                "       hive-server --new-app-key\n\n"
                "  --config FILE   serve with the JSON configuration in FILE\n"
                "  --new-app-key   print a fresh application key and secret for the configuration\n");
}

} // namespace

int main(int argc, char **argv)
{
    using namespace tablebee::server;
    std::string configPath;
    // Arguments are read left to right, and the first one that is an option ending the run decides
    // the outcome. Exit status is 0 for help or a new key, 2 for bad usage and 1 when the
    // configuration or the start fails.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--new-app-key") {
            // Exits before any configuration is read, so the command works without a configuration
            // file.
            std::printf("{\"key\": \"%s\", \"secret\": \"%s\", \"owner\": \"\"}\n", newUuid().c_str(),
                        newAppSecret().c_str());
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            printUsage();
            return 0;
        }
        // A trailing --config with no file after it fails this test and is rejected below as an
        // unknown argument.
        if (arg == "--config" && i + 1 < argc) {
            configPath = argv[++i];
            continue;
        }
        std::fprintf(stderr, "hive-server: unknown argument %s\n", arg.c_str());
        printUsage();
        return 2;
    }
    if (configPath.empty()) {
        printUsage();
        return 2;
    }
    const LoadedConfig loaded = loadConfig(configPath);
    if (!loaded.config) {
        logLine("hive-server: configuration refused: " + loaded.error);
        return 1;
    }
    const ServerConfig &config = *loaded.config;

    // A concurrency hint of 1 fits the single io.run call below: every handler of the server, the
    // hub and the bus runs on this thread.
    asio::io_context io(1);
    Hub hub(io, config);
    HttpServer server(io, hub, config);
    std::string error;
    if (!server.start(error)) {
        logLine("hive-server: " + error);
        return 1;
    }
    // Runs only after the listener is bound, so a failed start returns before any sweep is
    // scheduled.
    hub.startSweep();
    // Several instances share rooms through Redis when the configuration names one.
    std::optional<RedisBus> bus;
    if (config.redis) {
        // The hub is given the bus before it starts, so the bus's first replies already find the
        // hub wired to it.
        bus.emplace(io, hub, *config.redis);
        hub.setBus(&*bus);
        bus->start();
    }

    asio::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([&](boost::system::error_code ec, int) {
        // A cancelled wait reports an error, and then nothing is torn down.
        if (ec)
            return;
        logLine("hive-server stopping");
        server.stop();
        hub.stop();
        // With a bus, the loop ends only once the bus has withdrawn this instance or given up
        // waiting.
        if (bus)
            bus->stop([&] { io.stop(); });
        else
            io.stop();
    });
    io.run();
    hub.setBus(nullptr); // the bus goes first; sessions still closing must not reach it
    return 0;
}
