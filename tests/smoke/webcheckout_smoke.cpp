// A web checkout in a real webkit2gtk view: the game-server stand-in creates a charge, its checkout page
// loads in the view, the page moves on to its end address, the end poll sees it, the order is committed
// and granted once. Run under Xvfb (webcheckout.sh). Arg: a data folder. Exit 0 on success.

#include <chrono>
#include <cstdio>
#include <thread>

#include "gameserver/GameServerStandin.h"
#include "engine/core/App.h"
#include "engine/core/Debug.h"
#include "engine/gtk/GtkWebView.h"
#include "engine/store/Storage.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/GameApiManager.h"
#include "game/payments/PendingOrderJournal.h"
#include "game/payments/WaittingUI.h"
#include "game/payments/WebViewCanvas.h"

using namespace hexfall;

namespace {

// Returns the exit code, so main can report and leave in one statement.
int Fail(const char* why) {
    std::printf("webcheckout: FAILED: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Fail("usage: webcheckout_smoke DATA_DIR");
    // Set before the server and the app exist, so saved state goes to the given folder from the
    // start.
    engine::Storage::SetDataPath(argv[1]);
    gamestandin::GameServerStandin server;
    engine::App app;
    engine::gtk::InstallWebView();
    if (!engine::gtk::EnsureGtk()) return Fail("GTK could not start (no display)");

    auto& fd = CreateGameObject("FunctionDefine").AddComponent<FunctionDefine>();
    PaymentSettings settings;
    settings.payCenterUrl = server.Host();
    // With the pay centre off, charges go through the game server's API, whose host is still
    // handed over in payCenterUrl.
    settings.isPayCenter = false;
    fd.Configure(settings);
    GameObject& waitRoot = CreateGameObject("WaittingUI");
    // The child objects are made before the component is added, so it finds its parts when it
    // wakes. The canvas below follows the same order.
    WaittingUI::CreateTemplate(waitRoot);
    waitRoot.AddComponent<WaittingUI>();
    CreateGameObject("GameApiManager").AddComponent<NetWork::GameApiManager>();
    GameObject& root = CreateGameObject("WebViewCanvas");
    WebViewCanvas::BuildLayout(root);
    auto& canvas = root.AddComponent<WebViewCanvas>();
    int granted = 0, failed = 0;
    fd.chargeSuccessCallBackParams1.AddListener(nullptr, "smoke", [&](const WebViewCanvas::Commodity&) { ++granted; });
    fd.chargeFailCallBackParams1.AddListener(nullptr, "smoke", [&](const WebViewCanvas::Commodity&) { ++failed; });

    auto frame = [&] {
        app.Step(1.f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    };
    // One frame for the new components to start before a request is posted.
    frame();

    WebViewCanvas::Commodity pack;
    pack.id = 2;
    pack.amount = 4.99;
    bool created = false;
    std::make_shared<NetWork::ChargeCreateRequest>("paypal", "paypal", pack.id, [&](const NetWork::Response& r) {
        const auto* reply = r.As<NetWork::ChargeCreateResponse>();
        // An error or a reply without data leaves created false. Neither counter moves then, so
        // the loop below runs to its deadline before the failure is reported.
        if (r.code != 0 || !reply || !reply->data) return;
        WebViewCanvas::WebViewParams p;
        p.deposite_type = "paypal";
        p.charge_id = pack.id;
        p.order_id = reply->data->order_id;
        p.url = reply->data->url;
        p.sub_string = reply->data->monitor.sub_string;
        canvas.Show(pack, p);
        created = true;
    })->Post();

    // Frames run until the first success or failure event; the 60 seconds just bound a checkout
    // that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (granted == 0 && failed == 0 && std::chrono::steady_clock::now() < deadline) frame();
    if (!created) return Fail("no charge was created");
    std::printf("webcheckout: page seen last: %s\n", canvas.currPageFinishedUrl.c_str());
    // 150 frames are 2.5 s of app time and at least 2.4 s of real time.
    for (int i = 0; i < 150; ++i) frame();  // later polls and a late page must change nothing
    app.Shutdown();

    if (failed != 0) return Fail("the charge failed");
    // 0 means that the deadline passed without a grant, 2 or more that a later poll granted the
    // order again.
    if (granted != 1) return Fail("the order was not granted exactly once");
    // Counted on the server, since a repeated commit would not show in the grant counter.
    if (server.CountFor("charge/webview/commit") != 1) return Fail("the order was not committed exactly once");
    if (canvas.currPageFinishedUrl.find("/checkout/done") == std::string::npos) return Fail("the end page did not finish");
    // An order left in the journal would be asked about again at a later start.
    if (!PendingOrderJournal::Pending().empty()) return Fail("the order is still pending");
    std::printf("webcheckout: granted once\n");
    return 0;
}
