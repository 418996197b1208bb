#pragma once
// What the command line asked for, kept for whoever starts the first level later on. Plain data with
// no engine types, filled in by main before the first frame.

#include <optional>
#include <string>

namespace hexfall::app {

struct LaunchOptions {
    bool headless = false;
    int frames = -1;           // -1: run until the window closes
    std::string scene;         // empty: "LoadingScene"
    std::optional<int> level;  // --level N
    std::string dataDir;
    std::optional<unsigned> seed;
    std::string screenshot;  // written when the run ends
    std::string inputScript;  // --input-script FILE: timed pointer events to replay
};

// The options of this run (defaults until main has parsed the command line).
inline LaunchOptions& Launch() {
    static LaunchOptions options;
    return options;
}

}  // namespace hexfall::app
