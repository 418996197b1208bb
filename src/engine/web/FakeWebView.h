#pragma once
// A scripted web view for headless tests: it records what the game asks of it, and the test drives its
// navigation (page started / finished, redirects, the page's own close request) and script results.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebView.h"

namespace engine::web {

class FakeWebView;

// What one fake saw; kept by the hub after the view is destroyed.
struct FakeWebViewState {
    FakeWebView* view = nullptr;  // nullptr once destroyed
    std::vector<std::string> loads;
    std::vector<std::string> added;      // scripts added to pages
    std::vector<std::string> evaluated;  // script calls evaluated
    std::deque<std::string> addResults;  // next result codes of AddJavaScript ("0" when empty)
    std::deque<std::string> evalResults; // next result codes of EvaluateJavaScript ("0" when empty)
    std::string url;
    bool hidden = false;
    int stops = 0;
    int cacheCleans = 0;
    int backs = 0;
    bool spinner = false;
    unsigned background = 0;
    WebRect frame;
};

class FakeWebView final : public WebView {
public:
    explicit FakeWebView(std::shared_ptr<FakeWebViewState> state);
    ~FakeWebView() override;

    // Test side: the page at url starts (the address changes) and then finishes with status.
    void Navigate(const std::string& url, int status = 200);
    // Test side: a page starts loading (the address changes) without finishing: a redirect passing through.
    void StartNavigation(const std::string& url);
    // Test side: the page asks to close; true (and hidden) when the game allows it.
    bool RequestClose();
    FakeWebViewState& state() { return *state_; }

    void Load(const std::string& url) override;
    std::string Url() const override { return state_->url; }
    void GoBack() override { ++state_->backs; }
    void Stop() override { ++state_->stops; }
    void CleanCache() override { ++state_->cacheCleans; }
    void Hide(float) override { state_->hidden = true; }
    void AddJavaScript(const std::string& script, ScriptResult done) override;
    void EvaluateJavaScript(const std::string& script, ScriptResult done) override;
    void SetShowSpinnerWhileLoading(bool show) override { state_->spinner = show; }
    void SetBackgroundColor(unsigned rgba) override { state_->background = rgba; }
    void SetFrame(const WebRect& rect) override { state_->frame = rect; }

private:
    std::shared_ptr<FakeWebViewState> state_;
};

// Every fake made through the installed factory, oldest first.
class FakeWebViewHub final {
public:
    // The latest view while it lives, else nullptr.
    FakeWebView* current() const { return views.empty() ? nullptr : views.back()->view; }
    std::vector<std::shared_ptr<FakeWebViewState>> views;
};

// Installs a factory that makes fakes and returns the hub that sees them (until ResetStatics or another
// SetWebViewFactory).
std::shared_ptr<FakeWebViewHub> InstallFakeWebView();

}  // namespace engine::web
