#include <csignal>
#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>
#include <pthread.h>
#include <sys/stat.h>

#include "core/data/AssetFolder.h"
#include "server/HttpServer.h"
#include "server/Server.h"

namespace {

/// The port of the "Localhost" environment in the client's settings.
constexpr int kDefaultPort = 8620;

/// Blocked before any thread starts, the signals can only arrive at the `sigwait` of the main thread.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace tavrelle;
    server::Options options{.dataFolder = DefaultDataFolder("tavrelle-server")};
    int port = kDefaultPort;

    CLI::App arguments("A local server for Tavrelle. It listens on loopback only.", "tavrelle-server");
    arguments.add_option("--port", port, "The port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
    arguments.add_option("--data-dir", options.dataFolder, "Where accounts and progress are kept");
    arguments.add_flag("--allow-grants", options.allowGrants, "Let players give themselves resources");
    CLI11_PARSE(arguments, argc, argv);

    // What the server keeps (the signing key, the password hashes) and the folders that it makes for it, missing
    // parents among them, are the user's alone, whatever mask the server was started with.
    umask(S_IRWXG | S_IRWXO);
    const sigset_t stopSignals = BlockStopSignals();
    server::Server game(options);
    const server::HttpServer http(game, port);
    std::cout << "listening on " << http.Url() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
    std::cerr << "tavrelle-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
