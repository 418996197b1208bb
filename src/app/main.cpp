// hexfall: parses the options, picks the backends (an SDL window and SDL_mixer sound, or the null ones
// when headless or when video cannot start), registers the scenes and runs.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/LaunchOptions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlVideo.h"
#include "engine/store/Storage.h"
#include "scenes/SceneRegistry.h"
#ifdef HEXFALL_HAVE_GTK
#include "engine/gtk/GtkFileDialog.h"
#include "engine/gtk/GtkWebView.h"
#endif

namespace {

// Goes to stdout for --help, and to stderr below the message when an option is rejected.
const char* const kUsage =
    "usage: hexfall [options]\n"
    "  --headless         no window, no sound (null backends)\n"
    "  --frames N         stop after N frames\n"
    "  --scene NAME       start at this scene instead of LoadingScene\n"
    "  --level N          level to start at\n"
    "  --data-dir DIR     folder for saved data (default $XDG_DATA_HOME/hexfall)\n"
    "  --seed N           seed of the random source\n"
    "  --screenshot FILE  write the last frame to a PNG file when the run ends\n"
    "  --input-script FILE  replay timed pointer events (see docs/input-script.md)\n"
    "  --help             show this text\n";

// Reads the whole text as a number or gives nullopt. from_chars stops at the first character it
// can't use, so the end check is what rejects "12x"; empty text and values too large for T come
// back as an error code.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Fills options from argv; returns an exit code to stop with (0 for --help), or nullopt to run.
std::optional<int> Parse(int argc, char** argv, hexfall::app::LaunchOptions& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read the
        // value again as an option of its own. Gives nullopt when the option is the last argument.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        // Prints the reason and the usage text, then gives exit code 2 for Parse to return. The
        // length is passed along because a string_view need not end in a null character.
        auto bad = [&](std::string_view why) {
            std::fprintf(stderr, "hexfall: %.*s\n%s", static_cast<int>(why.size()), why.data(), kUsage);
            return 2;
        };
        // Help ends parsing at once with code 0, so a bad option after it is not reported, while
        // one before it has already stopped the run with 2.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames" || arg == "--level" || arg == "--seed") {
            auto v = value();
            if (!v) return bad(std::string(arg) + " needs a number");
            // The seed is parsed as unsigned to allow the full range, and so apart from the other
            // two numbers. A minus sign does not parse for an unsigned type, so "-1" is rejected
            // here.
            if (arg == "--seed") {
                auto n = Number<unsigned>(*v);
                if (!n) return bad("--seed needs a whole number");
                o.seed = *n;
                continue;
            }
            auto n = Number<int>(*v);
            // 0 is a valid count or level. Negative input is refused, which keeps -1 in frames for
            // "no limit". For --level, emplace makes the optional hold an int and returns a
            // reference to it for the assignment.
            if (!n || *n < 0) return bad(std::string(arg) + " needs a whole number of 0 or more");
            (arg == "--frames" ? o.frames : o.level.emplace()) = *n;
        } else if (arg == "--scene" || arg == "--data-dir" || arg == "--screenshot" || arg == "--input-script") {
            auto v = value();
            // An empty value is refused because an empty string in the options already means "not
            // given".
            if (!v || v->empty()) return bad(std::string(arg) + " needs a value");
            (arg == "--scene"      ? o.scene
             : arg == "--data-dir" ? o.dataDir
             : arg == "--input-script" ? o.inputScript
                                   : o.screenshot) = std::string(*v);
        } else {
            return bad("unknown option " + std::string(arg));
        }
    }
    return std::nullopt;
}

// Needs the scenes registered first, since it looks the name up in the world. A name that was
// asked for but is unknown is logged as an error; a missing default scene is only a note. In both
// cases the app still runs, with no scene loaded.
void StartFirstScene(engine::App& app, const hexfall::app::LaunchOptions& o) {
    engine::World& world = app.world();
    std::string name = o.scene.empty() ? "LoadingScene" : o.scene;
    if (world.HasScene(name)) {
        world.LoadSceneNow(name);
    } else if (!o.scene.empty()) {
        engine::Debug::LogError("no scene named '" + name + "': running an empty world");
    } else {
        engine::Debug::Log("no scene registered: running an empty world");
    }
}

}  // namespace

int main(int argc, char** argv) {
    auto& options = hexfall::app::Launch();
    // The test is whether a code is present, not whether it is nonzero, so the 0 from --help ends
    // the program too.
    if (auto code = Parse(argc, argv, options)) return *code;
    std::optional<engine::InputScript> script;
    // The script is read before any window opens, so an unreadable file ends the run with code 2
    // and a message only.
    if (!options.inputScript.empty()) {
        std::string why;
        script = engine::InputScript::Load(options.inputScript, &why);
        if (!script) {
            std::fprintf(stderr, "hexfall: --input-script %s\n", why.c_str());
            return 2;
        }
    }
    if (!options.dataDir.empty()) engine::Storage::SetDataPath(options.dataDir);

    // SDL outlives the App: the backends it owns close before SDL_Quit.
    std::optional<engine::sdl::SdlSession> sdl;
    if (!options.headless) sdl.emplace();
    engine::App app;
    // Seeded before the scenes are registered and the first one loads, so random draws made while
    // loading already follow the given seed.
    if (options.seed) engine::Random::InitState(*options.seed);
    bool windowed = false;
    if (!options.headless) {
        windowed = engine::sdl::StartVideo(app);
        if (!windowed) engine::Debug::LogWarning("no window: running headless");
    }
    // Mixer sound is set up only alongside a window. If no mixer backend can be made, the audio
    // system keeps the backend it has.
    if (windowed)
        if (auto audio = engine::sdl::CreateMixerAudioBackend())
            engine::AudioSystem::Get().SetBackend(std::move(audio));
    engine::RenderSystem::Get();
#ifdef HEXFALL_HAVE_GTK
    // The embedded checkout view and the native file dialog; without a display both stay off (checkouts
    // then open in the browser, dialogs report cancel).
    if (windowed) {
        engine::gtk::InstallWebView();
        engine::gtk::InstallGtkFileDialog();
    }
#endif

    if (script) engine::InputScriptPlayer::Start(std::move(*script));
    hexfall::scenes::RegisterAll();
    StartFirstScene(app, options);

    // Without a window, a frame count runs with a fixed step of 1/60 s, so --frames 120 stands for
    // 2 s of game time however fast the machine is. With a window, or without a count, Run is
    // used, and -1 means no limit.
    if (!windowed && options.frames >= 0)
        app.RunFixed(options.frames, 1.f / 60.f);
    else
        app.Run(options.frames);

    // Must stay ahead of Shutdown, while the app and what it last drew still exist.
    if (!options.screenshot.empty()) engine::RenderSystem::Get().SaveScreenshot(options.screenshot);
    app.Shutdown();
    return 0;
}
