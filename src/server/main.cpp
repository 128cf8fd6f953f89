#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <malloc.h>
#include <sys/stat.h>

#include "server/Backend.h"
#include "server/HttpServer.h"

namespace {

using namespace velmora::server;

/// Threads inherit the mask, so once this has run the signals can only be taken by waiting for them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void ServeUntilStopped(const Settings& settings) {
    const sigset_t stopSignals = BlockStopSignals();
    // The database holds e-mail addresses and password hashes.
    umask(S_IRWXG | S_IRWXO);
    Backend backend(settings);
    const HttpServer server(backend, settings.host, settings.port, {.head = settings.requestTime},
                            settings.connectionsPerAddress);
    std::cout << server.BaseUrl() << '\n' << std::flush;
    if (!settings.translation) std::cerr << "velmora-server: no translation secrets are set, so none are cached\n";

    const timespec checkInterval{.tv_sec = 1};
    while (sigtimedwait(&stopSignals, nullptr, &checkInterval) < 0) {
        if (!server.IsServing()) throw std::runtime_error("The listening socket has failed");
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // The bodies of requests and the windows of their decoders are large and short-lived. Each is mapped by itself, and
    // so given back to the system as soon as it is freed: else the allocator would learn from the first ones freed to
    // keep such blocks in its heaps, where memory that is free again still counts for the process.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    Settings settings = Settings::FromEnvironment();
    CLI::App app("Velmora's online backend: accounts, shared maps and their translations.");
    app.add_option("--data", settings.dataFolder, "The folder that holds the database")->required();
    app.add_option("--port", settings.port, "The port to listen on; 0, the default, picks a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--host", settings.host, "The address to listen on")->capture_default_str();
    app.set_version_flag("--version", VELMORA_VERSION);
    app.footer(
        "Environment: VELMORA_TITLE_ID, VELMORA_TRANSLATION_TOKEN, VELMORA_TRANSLATION_PASSPHRASE, "
        "VELMORA_TRANSLATION_VECTOR, VELMORA_SESSION_SECONDS, VELMORA_LOCK_SECONDS, VELMORA_REQUEST_SECONDS, "
        "VELMORA_CONNECTIONS_PER_ADDRESS");
    CLI11_PARSE(app, argc, argv);

    ServeUntilStopped(settings);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "velmora-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
