// paycentre-standin: runs the payment-centre stand-in by hand or in smoke tests until SIGINT or SIGTERM.
// Prints its base address on the first line of stdout, then one line per request.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "PayCentreStandin.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void OnSignal(int) {
    gStop = 1;
}

int Usage() {
    std::cerr << "usage: paycentre-standin [--port N] [--secret S] [--app-key K]\n"
                 "  serves the payment-centre API on 127.0.0.1 with the /__admin scripting endpoints\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    paycentre::Options options;
    options.admin = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--port") {
            char* end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) return Usage();
            options.port = static_cast<int>(port);
        } else if (arg == "--secret") {
            options.appSecret = value;
        } else if (arg == "--app-key") {
            options.appKey = value;
        } else {
            return Usage();
        }
    }
    options.log = [](const std::string& line) { std::cout << line << std::endl; };

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the server

    paycentre::PayCentreStandin standin(options);
    if (!standin.Start()) {
        std::cerr << "paycentre-standin: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    std::cout << standin.BaseUrl() << std::endl;
    while (!gStop) pause();
    standin.Stop();
    return 0;
}
