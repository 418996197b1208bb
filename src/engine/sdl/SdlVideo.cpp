/*
 * Brings SDL video up for an App and then keeps it supplied with input. StartVideo opens a window
 * and renderer, hands both to the render backend and adds the event pump to the App. From then on
 * the pump drains SDL's queue at each frame end and turns events into Input, TextInput and App
 * calls. An SdlSession has to exist before StartVideo and outlive the backend, because its
 * destructor shuts down the libraries the backend draws with.
 */
#include "engine/sdl/SdlVideo.h"

#include "engine/device/Device.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>

#include "engine/core/App.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/TextInput.h"

namespace engine::sdl {
namespace {

// Feeds SDL's events to the engine at the end of each frame, so the next frame's Input sees them.
class SdlEventPump final : public EngineSystem {
public:
    void EndFrame() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
    }

private:
    // Window points to engine screen pixels (bottom-left origin); differs on high-density displays.
    static Vector2 ToScreen(Uint32 windowId, int x, int y) {
        // Scales by renderer output over window size, then flips y, since SDL counts y down from
        // the top. With a 540x960 window and 1080x1920 output, both scales are 2 and point (100,
        // 200) becomes (200, 1520).
        SDL_Window* w = SDL_GetWindowFromID(windowId);
        SDL_Renderer* r = w ? SDL_GetRenderer(w) : nullptr;
        // Starting at 1 keeps both scales at 1 when the event's window is not found.
        int ww = 1, wh = 1, ow = 1, oh = 1;
        if (w) SDL_GetWindowSize(w, &ww, &wh);
        if (r) SDL_GetRendererOutputSize(r, &ow, &oh);
        float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.f;
        float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.f;
        return {static_cast<float>(x) * sx, static_cast<float>(oh) - static_cast<float>(y) * sy};
    }
    static int Button(Uint8 sdlButton) {
        // The engine counts right as 1 and middle as 2, the reverse of SDL's order. Other buttons
        // give -1, which Handle drops.
        switch (sdlButton) {
            case SDL_BUTTON_LEFT:
                return 0;
            case SDL_BUTTON_RIGHT:
                return 1;
            case SDL_BUTTON_MIDDLE:
                return 2;
            default:
                return -1;
        }
    }
    void Handle(const SDL_Event& e) {
        // May be null, so the quit and window cases test it before use.
        App* app = App::Current();
        switch (e.type) {
            case SDL_QUIT:
                if (app) app->Quit();
                break;
            case SDL_WINDOWEVENT:
                if (!app) break;
                // SDL normally raises SDL_QUIT as well when the last window closes, so Quit can be
                // called twice in one drain.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                    app->Quit();
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    app->SetPaused(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    app->SetPaused(false);
                break;
            case SDL_MOUSEMOTION:
                Input::FeedPointerMove(ToScreen(e.motion.windowID, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The position goes in before the button, so a press or release lands where it
                // happened even if no motion event came first.
                Input::FeedPointerMove(ToScreen(e.button.windowID, e.button.x, e.button.y));
                if (int b = Button(e.button.button); b >= 0)
                    Input::FeedButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_TEXTINPUT:
                TextInput::FeedText(e.text.text);
                break;
            case SDL_KEYDOWN:
                // Typed characters arrive through SDL_TEXTINPUT with the keyboard layout applied;
                // only these editing keys are taken from key events. Repeats are not filtered, so
                // holding Backspace keeps feeding it.
                if (e.key.keysym.sym == SDLK_BACKSPACE)
                    TextInput::FeedKey(TextKey::Backspace);
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    TextInput::FeedKey(TextKey::Enter);
                else if (e.key.keysym.sym == SDLK_ESCAPE)
                    TextInput::FeedKey(TextKey::Escape);
                break;
            default:
                break;
        }
    }
};

}  // namespace

SdlSession::SdlSession() {
    // Zero flags start no subsystem; StartVideo adds video and events later. A failure is only
    // logged.
    if (SDL_Init(0) != 0) Debug::LogError(std::string("SDL could not start: ") + SDL_GetError());
}

SdlSession::~SdlSession() {
    // StartVideo may not have run or TTF_Init may have failed, hence the test. SDL_Quit comes last
    // because both other libraries are built on SDL.
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

bool StartVideo(App& app, const VideoOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("SDL video could not start: ") + SDL_GetError());
        return false;
    }
    Debug::Log(std::string("video driver: ") + SDL_GetCurrentVideoDriver());
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        Debug::LogError(std::string("window could not be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Index -1 takes the first driver that meets the flags, so dropping the flag widens the
    // choice.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);  // the software renderer is always there
    if (!renderer) {
        Debug::LogError(std::string("renderer could not be created: ") + SDL_GetError());
        // Undone in reverse order: the window goes before the video subsystem it belongs to.
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) Debug::Log(std::string("render driver: ") + info.name);
    // IMG_Init returns a mask of the formats that are ready, so the PNG bit is tested. Missing PNG
    // or font support is logged but does not make StartVideo fail.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Debug::LogWarning(std::string("PNG support: ") + IMG_GetError());
    // TTF_Init counts its calls while the session quits only once, so a repeated StartVideo must
    // not raise the count.
    if (!TTF_WasInit() && TTF_Init() != 0)
        Debug::LogError(std::string("fonts could not start: ") + TTF_GetError());

    // The backend owns the window and renderer from here on, so nothing below may destroy them.
    RenderSystem::Get().SetBackend(std::make_unique<SdlRenderBackend>(window, renderer));
    // Keeps a single pump when StartVideo runs again on the same App.
    if (!app.GetSystem<SdlEventPump>()) app.AddSystem<SdlEventPump>();
    Device::SetScreenSize(options.width, options.height);
    // Browser and mail go to the desktop's handlers directly; no shell ever sees the address.
    Device::SetUrlOpener([](const std::string& url) {
        // SDL_OpenURL returns 0 on success.
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Debug::LogWarning(std::string("could not open the address: ") + SDL_GetError());
        return false;
    });
    return true;
}

}  // namespace engine::sdl
