/*
 * Stands in for a browser by writing each load and script call into a state object shared with the
 * hub. The test plays the browser's part: it fires the page events itself and queues the script
 * results beforehand. Since the hub shares that state, the records can still be read after the
 * game destroys the view.
 */
#include "engine/web/FakeWebView.h"

namespace engine::web {
namespace {

std::string Next(std::deque<std::string>& results) {
    if (results.empty()) return "0";
    std::string code = results.front();
    results.pop_front();
    return code;
}

}  // namespace

// The state's plain pointer back to the view is what the hub's current() returns, so the
// destructor must clear it.
FakeWebView::FakeWebView(std::shared_ptr<FakeWebViewState> state) : state_(std::move(state)) { state_->view = this; }

FakeWebView::~FakeWebView() { state_->view = nullptr; }

void FakeWebView::Navigate(const std::string& url, int status) {
    StartNavigation(url);
    if (onPageFinished) onPageFinished(status, url);
}

void FakeWebView::StartNavigation(const std::string& url) {
    state_->url = url;
    if (onPageStarted) onPageStarted(url);
}

bool FakeWebView::RequestClose() {
    const bool allowed = onShouldClose ? onShouldClose() : true;
    if (allowed) state_->hidden = true;
    return allowed;
}

// No page event fires here and the url stays as it was until the test navigates.
void FakeWebView::Load(const std::string& url) {
    state_->loads.push_back(url);
    state_->hidden = false;
}

void FakeWebView::AddJavaScript(const std::string& script, ScriptResult done) {
    state_->added.push_back(script);
    const std::string code = Next(state_->addResults);
    if (done) done(code);
}

void FakeWebView::EvaluateJavaScript(const std::string& script, ScriptResult done) {
    state_->evaluated.push_back(script);
    const std::string code = Next(state_->evalResults);
    if (done) done(code);
}

std::shared_ptr<FakeWebViewHub> InstallFakeWebView() {
    auto hub = std::make_shared<FakeWebViewHub>();
    // The factory holds the hub too, so it lives on while installed even if the test drops its own
    // pointer.
    SetWebViewFactory([hub]() -> std::unique_ptr<WebView> {
        auto state = std::make_shared<FakeWebViewState>();
        hub->views.push_back(state);
        return std::make_unique<FakeWebView>(state);
    });
    return hub;
}

}  // namespace engine::web
