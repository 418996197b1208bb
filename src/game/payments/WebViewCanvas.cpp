/*
 * Runs one checkout page at a time, in an embedded view or, failing that, in the system browser.
 * Show checks the address, stores the checkout, journals the order and opens the page. The end
 * goes to ConfirmCommit: with 1 when Update finds an agreed fragment in the address or OnCommit is
 * pressed, with 0 from OnClose. serial_ tells one checkout from the next, and graveyard_ keeps
 * dropped views alive until their own callbacks have returned.
 */
#include "game/payments/WebViewCanvas.h"

#include "engine/device/Device.h"
#include "engine/net/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/payments/DebugLog.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/HelperFuncs.h"

namespace hexfall {
namespace {

GameObject& Child(GameObject& parent, const char* name) {
    GameObject& go = CreateGameObject(name, &parent.transform());
    RectTransform::Of(go);
    return go;
}

// The object at a '/'-separated path below from, or nullptr.
GameObject* FindPath(Transform& from, const std::string& path) {
    Transform* at = &from;
    size_t start = 0;
    // "Toolbar/Go" looks up "Toolbar", then "Go" below it. A segment that is not found makes at
    // null and ends the walk.
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        at = at->Find(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at ? &at->gameObject() : nullptr;
}

// Null means either no object at the path or no such component on it; callers test the result
// before use.
template <class T>
T* FindComponent(Transform& from, const std::string& path) {
    GameObject* go = FindPath(from, path);
    return go ? go->GetComponent<T>() : nullptr;
}

// Empty fragments are skipped because find reports them at position 0 of any address.
bool ContainsAny(const std::string& url, const std::vector<std::string>& fragments) {
    for (const auto& f : fragments)
        if (!f.empty() && url.find(f) != std::string::npos) return true;
    return false;
}

}  // namespace

// The names must match the paths in Start, which finds the widgets by them. "Close" exists under
// both Toolbar and Editor, so the lookups use whole paths.
void WebViewCanvas::BuildLayout(GameObject& root) {
    GameObject& mobile = Child(root, "MobilePlatform");
    RectTransform::Of(Child(mobile, "WebRect")).StretchToParent();
    Child(mobile, "DevpWebRect");
    GameObject& toolbar = Child(mobile, "Toolbar");
    Child(toolbar, "InputField").AddComponent<Text>();
    GameObject& content = Child(Child(Child(toolbar, "DescScrollView"), "Viewport"), "Content");
    content.AddComponent<Text>();
    for (const char* b : {"Go", "Back", "Close"}) Child(toolbar, b).AddComponent<Button>();
    GameObject& editor = Child(root, "Editor");
    for (const char* f : {"order_id", "end_url", "url_params", "js"}) Child(editor, f).AddComponent<Text>();
    for (const char* b : {"Commit", "Close", "Copy"}) Child(editor, b).AddComponent<Button>();
}

void WebViewCanvas::Start() {
    // A second run would also switch the developer toolbar back on, since that step toggles each
    // object's state.
    if (started_) return;  // Show may have run it early
    started_ = true;
    Transform& t = transform();
    gob_MobilePlatform = FindPath(t, "MobilePlatform");
    gob_Editor = FindPath(t, "Editor");
    if (!gob_MobilePlatform || !gob_Editor)
        DebugLog::LogError("WebViewCanvas: \"MobilePlatform\" or \"Editor\" is missing under " + gameObject().name());
    rtf_WebRect = FindComponent<RectTransform>(t, "MobilePlatform/WebRect");
    rtf_DevpWebRect = FindComponent<RectTransform>(t, "MobilePlatform/DevpWebRect");
    inputField = FindComponent<Text>(t, "MobilePlatform/Toolbar/InputField");
    desc = FindComponent<Text>(t, "MobilePlatform/Toolbar/DescScrollView/Viewport/Content");
    if_order_id = FindComponent<Text>(t, "Editor/order_id");
    if_end_url = FindComponent<Text>(t, "Editor/end_url");
    if_url_params = FindComponent<Text>(t, "Editor/url_params");
    if_js = FindComponent<Text>(t, "Editor/js");
    auto wire = [&](const std::string& path, const char* key, std::function<void()> fn) {
        // A button missing from the layout is skipped, so a reduced layout still starts.
        if (Button* b = FindComponent<Button>(t, path)) b->onClick.AddListener(this, key, std::move(fn));
    };
    wire("MobilePlatform/Toolbar/Go", "OnGo", [this] { OnGo(); });
    wire("MobilePlatform/Toolbar/Back", "OnBack", [this] { OnBack(); });
    wire("MobilePlatform/Toolbar/Close", "OnClose", [this] { OnClose(true); });
    wire("Editor/Close", "OnClose", [this] { OnClose(true); });
    wire("Editor/Commit", "OnCommit", [this] { OnCommit(); });
    // No clipboard in the engine yet: the order id is in the log for the developer instead.
    wire("Editor/Copy", "Copy", [this] { DebugLog::Log("WebViewCanvas order_id: " + webViewParams.order_id); });
    // The desktop build plays the phone's part: the developer toolbar is turned off once, as on a phone.
    for (const char* dev : {"MobilePlatform/Toolbar/InputField", "MobilePlatform/Toolbar/Go", "MobilePlatform/Toolbar/Back",
                            "MobilePlatform/Toolbar/DescScrollView"})
        if (GameObject* go = FindPath(t, dev)) go->SetActive(!go->activeSelf());
    // Sets the pace at which Update polls the page address.
    intervalTime = IntervalTime(1.0f);
    gameObject().SetActive(false);
}

void WebViewCanvas::Update() {
    graveyard_.clear();  // views dropped inside their own events, now out of them
    if (!intervalTime.IsNextTime() || !webView) return;
    const std::string url = webView->Url();
    // A positive buyStatus stops further confirmations; Show sets it back to 0. With the fragment
    // "pay/done", an address containing "pay/done?id=4" ends the checkout.
    if (buyStatus <= 0 && !url.empty() && ContainsAny(url, webViewParams.sub_string))
        ConfirmCommit(webViewParams.order_no, 1, url, "");
}

// Takes a snapshot of the checkout from the stored parameters. Without a FunctionDefine instance
// the branch is "payc". created stays 0, so PendingOrderJournal::Add stamps the time.
WebViewCanvas::Checkout WebViewCanvas::Current() const {
    Checkout c;
    c.serial = serial_;
    c.order.branch = (FunctionDefine::Instance() && !FunctionDefine::Instance()->isPayCenter) ? "bs" : "payc";
    c.order.order_no = webViewParams.order_no;
    c.order.order_id = webViewParams.order_id;
    c.order.deposite_type = webViewParams.deposite_type;
    c.order.commodity = commodity;
    return c;
}

void WebViewCanvas::Show(const Commodity& commodity_, WebViewParams params) {
    Start();  // a Show in the frame the canvas woke must not be hidden by its start-up afterwards
    DropView();  // a view hidden by an earlier checkout never serves a new one
    graveyard_.clear();
    // Tested before any checkout state changes: a refused page leaves serial_, the parameters and
    // the journal as they were, though the previous view is already dropped.
    if (!engine::IsHttpsOrLoopback(params.url)) {
        DebugLog::LogError("WebViewCanvas: the checkout page is not an https address; refused: " +
                           engine::StripQuery(params.url));
        if (FunctionDefine* fd = FunctionDefine::Instance()) fd->OnChargeFailed(commodity_, 0, "refused page", false);
        return;
    }
    // From here on, script results that belong to the previous checkout fail the serial test in
    // InjectScript.
    ++serial_;
    buyStatus = 0;
    currPageStartedUrl.clear();
    currPageFinishedUrl.clear();
    commodity = commodity_;
    // An empty fragment is in every address: it would end the checkout at its first poll.
    std::erase_if(params.sub_string, [](const std::string& f) { return f.empty(); });
    if (params.javascripts) {
        auto& scripts = *params.javascripts;
        // Scripts arrive as Base64 and are decoded once here, so InjectScript gets plain text.
        for (auto& js : scripts) js.script = js.script.empty() ? std::string() : HelperFuncs::Base64StringToString(js.script);
        // A script that does not decode is dropped rather than run as garbage.
        std::erase_if(scripts, [](const NetWork::JavaScript& js) { return js.script.empty(); });
    }
    webViewParams = std::move(params);
    // Must come after commodity and webViewParams are set, since Current reads both, and before
    // the page opens, so that the order is on record if the game ends during payment.
    PendingOrderJournal::Add(Current().order);

    gameObject().SetActive(true);
    if (if_url_params) if_url_params->setText("");
    // A null result is the normal sign that there is no embedded view; the else branch then hands
    // the page to the system browser.
    webView = engine::web::CreateWebView();
    if (webView) {
        if (gob_MobilePlatform) gob_MobilePlatform->SetActive(true);
        if (gob_Editor) gob_Editor->SetActive(false);
        OpenView();
    } else {
        // No embedded view (no display): the system browser shows the page, the editor layout's Close
        // (or Commit) reports the end.
        engine::Device::OpenURL(webViewParams.url);
        if (gob_Editor) gob_Editor->SetActive(true);
        if (if_order_id) if_order_id->setText(webViewParams.order_id);
        if (if_end_url) if_end_url->setText("");
        // Lists only the address fragments that trigger scripts, not the scripts themselves.
        std::string listed;
        if (webViewParams.javascripts)
            for (const auto& js : *webViewParams.javascripts) listed += js.sub_string + "\n";
        if (if_js) if_js->setText(listed);
        if (gob_MobilePlatform) gob_MobilePlatform->SetActive(false);
    }
}

void WebViewCanvas::OpenView() {
    // The callbacks are set before Load so that the first page's events are not missed. They
    // capture this, which is why DropView detaches them.
    webView->onPageStarted = [this](const std::string& url) { OnPageStarted(url); };
    webView->onPageFinished = [this](int status, const std::string& url) { OnPageFinished(status, url); };
    webView->onShouldClose = [this] {
        // Passes false so that OnClose leaves out Hide, as this close comes from the view itself.
        OnClose(false);
        return true;
    };
    webView->SetShowSpinnerWhileLoading(true);
    webView->SetBackgroundColor(0xffffffffu);
    if (rtf_WebRect && engine::Device::screenHeight() > 0) {
        const Rect r = rtf_WebRect->frame().rect;
        // The layout measures y upwards from the bottom, the view downwards from the top. On a
        // screen 1000 high, a rectangle with y 100 and height 700 gets its top at 1000 - 800 =
        // 200.
        webView->SetFrame({static_cast<int>(r.x), static_cast<int>(engine::Device::screenHeight() - (r.y + r.height)),
                           static_cast<int>(r.width), static_cast<int>(r.height)});
    }
    webView->Load(webViewParams.url);
}

// Detaches the view from the canvas and puts off its destruction, because the call may come from
// inside one of the view's own events. Afterwards webView is null, so code that still needs the
// view must run first.
void WebViewCanvas::DropView() {
    if (!webView) return;
    webView->onPageStarted = nullptr;
    webView->onPageFinished = nullptr;
    // Replaced rather than cleared: the view can still ask whether it may close and gets yes,
    // without reaching OnClose again.
    webView->onShouldClose = [] { return true; };
    graveyard_.push_back(std::move(webView));
    // Out of the view's own event by the routine step; delayed calls also run while the canvas is hidden.
    Invoke([this] { graveyard_.clear(); }, 0);
}

// The query part is cut off before the address reaches the label or the log, as it can carry order
// data.
void WebViewCanvas::Describe(const std::string& what, const std::string& url) {
    const std::string line = "WebViewCanvas " + what + ": " + engine::StripQuery(url);
    if (desc) desc->setText(line);
    DebugLog::Log(line);
}

void WebViewCanvas::OnPageStarted(const std::string& url) {
    currPageStartedUrl = url;
    Describe("page started", url);
}

// The load status is ignored. The first entry whose fragment occurs in the address decides, and
// later entries are not tried, so the order of javascripts matters when several match.
void WebViewCanvas::OnPageFinished(int, const std::string& url) {
    currPageFinishedUrl = url;
    Describe("page finished", url);
    if (!webViewParams.javascripts || url.empty()) return;
    // The scripts act on card pages: never on a page that came without TLS.
    if (!engine::IsHttpsOrLoopback(url)) return;
    for (const auto& js : *webViewParams.javascripts)
        if (!js.sub_string.empty() && url.find(js.sub_string) != std::string::npos) {
            if (!js.script.empty()) InjectScript(js.script);
            return;
        }
}

// Works in up to three steps, each started from the previous one's callback: add the script,
// schedule its all() function, and call all() directly if scheduling failed. The code "0" means
// success at each step.
void WebViewCanvas::InjectScript(const std::string& script) {
    engine::web::WebView* view = webView.get();
    const uint64_t serial = serial_;
    // view is a plain pointer, so same() has to hold before it is used again in a callback. The
    // pointer test alone is not enough, because a new view could be given the address of a
    // destroyed one; the serial tells them apart.
    Ref<WebViewCanvas> self(this);
    // Results may come after the view was dropped or a new checkout began: they then change nothing.
    auto same = [self, view, serial] { return self && self->webView.get() == view && self->serial_ == serial; };
    view->AddJavaScript(script, [same, view](const std::string& code) {
        if (code != "0") {
            DebugLog::LogError("WebViewCanvas: adding the page script failed: " + code);
            return;
        }
        if (!same()) return;
        // The page itself waits 1000 milliseconds before it runs all(), so this callback reports
        // the scheduling and not the outcome of all().
        view->EvaluateJavaScript("setTimeout(all,1000);", [same, view](const std::string& code2) {
            if (code2 == "0") return;
            DebugLog::LogError("WebViewCanvas: setTimeout(all,1000) failed: " + code2);
            if (!same()) return;
            view->EvaluateJavaScript("all();", [](const std::string& code3) {
                if (code3 != "0") DebugLog::LogError("WebViewCanvas: all() failed: " + code3);
            });
        });
    });
}

// Ends the checkout from the player's side. The confirmation goes first, while the view can still
// give its last address; without a view that address is empty.
void WebViewCanvas::OnClose(bool _dis) {
    ConfirmCommit(webViewParams.order_no, 0, webView ? webView->Url() : std::string(), "");
    if (webView) {
        webView->Stop();
        webView->CleanCache();
        // Hide has to precede DropView, which leaves webView null.
        if (_dis) webView->Hide(0);
        DropView();
    }
    gameObject().SetActive(false);
}

void WebViewCanvas::OnGo() {
    if (!webView || !inputField) return;
    const std::string url = inputField->text();
    // A typed address passes the same test as the one given to Show, so the toolbar cannot open a
    // plain http page except on loopback.
    if (engine::IsHttpsOrLoopback(url))
        webView->Load(url);
    else
        DebugLog::LogWarning("WebViewCanvas: only https pages are loaded: " + engine::StripQuery(url));
}

void WebViewCanvas::OnBack() {
    if (webView) webView->GoBack();
}

// Reports success by hand, with the address and parameters typed into the editor layout, or empty
// texts where a field is missing. The OnClose that follows calls ConfirmCommit a second time, with
// 0.
void WebViewCanvas::OnCommit() {
    ConfirmCommit(webViewParams.order_no, 1, if_end_url ? if_end_url->text() : std::string(),
                  if_url_params ? if_url_params->text() : std::string());
    OnClose(true);
}

}  // namespace hexfall
