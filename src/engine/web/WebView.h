#pragma once
// An embedded browser view laid over the game window. Backends: webkit2gtk (src/engine/gtk) and a
// scripted fake for headless tests. Main thread only: events and script results arrive on the main thread
// (the GTK view delivers them while its context is pumped; the fake answers inside the call).

#include <functional>
#include <memory>
#include <string>

namespace engine::web {

// A box in game-window pixels, top-left origin, y down (the window system's convention).
struct WebRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Result code of an added or evaluated script: "0" when it ran, anything else is an error text.
using ScriptResult = std::function<void(const std::string& code)>;

class WebView {
public:
    virtual ~WebView() = default;

    // Starts loading url (the view shows itself).
    virtual void Load(const std::string& url) = 0;
    // The address of the page now shown (empty before the first load).
    virtual std::string Url() const = 0;
    // One page back in the history, when there is one.
    virtual void GoBack() = 0;
    // Stops the load in progress.
    virtual void Stop() = 0;
    // Drops the cached pages and resources.
    virtual void CleanCache() = 0;
    // Hides the view; fadeSeconds is how long a backend may fade (0: at once).
    virtual void Hide(float fadeSeconds) = 0;
    // Adds script to the page now shown (its functions become globals); done gets the result code.
    virtual void AddJavaScript(const std::string& script, ScriptResult done) = 0;
    // Evaluates a script call in the page now shown; done gets the result code.
    virtual void EvaluateJavaScript(const std::string& script, ScriptResult done) = 0;
    // Shows a spinner over the view while a page loads.
    virtual void SetShowSpinnerWhileLoading(bool show) = 0;
    // Colour shown before a page paints, 0xRRGGBBAA.
    virtual void SetBackgroundColor(unsigned rgba) = 0;
    // Places the view over this box of the game window.
    virtual void SetFrame(const WebRect& rect) = 0;

    // Events. onShouldClose answers whether the view may close itself (it then hides).
    std::function<void(const std::string& url)> onPageStarted;
    std::function<void(int statusCode, const std::string& url)> onPageFinished;
    std::function<bool()> onShouldClose;
};

using WebViewFactory = std::function<std::unique_ptr<WebView>()>;

// A new view from the installed factory; nullptr when none is installed or the platform has no display
// (the caller then opens the page in the system browser).
std::unique_ptr<WebView> CreateWebView();
// Installs the factory CreateWebView uses (the GTK backend at start-up, a fake in tests); nullptr removes
// it. Tests get it removed again by ResetStatics.
void SetWebViewFactory(WebViewFactory factory);

}  // namespace engine::web
