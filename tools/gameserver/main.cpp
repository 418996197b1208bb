// gameserver: runs the game-server stand-in on 127.0.0.1 until interrupted.
// usage: gameserver [--port N] [--salt TEXT]

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameServerStandin.h"

int main(int argc, char** argv) {
    gamestandin::StandinOptions options;
    if (const char* salt = std::getenv("HEXFALL_SIGN_SALT")) options.salt = salt;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--port")
            options.port = std::atoi(argv[i + 1]);
        else if (arg == "--salt")
            options.salt = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: gameserver [--port N] [--salt TEXT]\n");
            return 2;
        }
    }
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);  // before the server thread starts, so it inherits the mask
    gamestandin::GameServerStandin server(options);
    std::printf("gameserver listening on %s\n", server.Host().c_str());
    std::fflush(stdout);
    int sig = 0;
    sigwait(&set, &sig);
    return 0;
}
