#pragma once
// The SDL window: opening it installs the SDL render backend and the event pump in an App.
// This header includes no SDL header, so the program's main can use it.

#include <string>

namespace engine {
class App;
}

namespace engine::sdl {

struct VideoOptions {
    std::string title = "Hexfall";
    int width = 540;  // window size in screen points
    int height = 960;
};

// SDL for the whole run: created before the App, destroyed after it (SDL_Quit closes every subsystem
// any backend opened).
class SdlSession final {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// Opens the window (resizable) with an SDL_Renderer, installs it as the App's render backend, and adds
// the event pump (mouse as touch, close to Quit, focus to pause). Logs the video and render drivers.
// False, with a log line, when video cannot start (the App keeps its null backend).
bool StartVideo(App& app, const VideoOptions& options = {});

}  // namespace engine::sdl
