// Cost of signing one pay-centre request (sort, Base64 pairs, MD5) and of one loopback round trip through
// PayCenterManager, polled frame by frame as the game does.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/Debug.h"
#include "engine/store/Storage.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/HttpRequest.h"
#include "game/payments/PayCenterManager.h"
#include "game/payments/PayCenterRequest.h"

namespace {

using namespace hexfall;
using namespace hexfall::NetWorkPayC;

// Puts the payment settings into a component, so callers create their App first and call this
// before they sign or send anything. Only the host differs between benchmarks: the signing ones
// pass a name they never contact, the loopback one its local server.
void ConfigureKit(const std::string& host) {
    auto& fd = CreateGameObject("FunctionDefine").AddComponent<FunctionDefine>();
    PaymentSettings s;
    s.payCenterUrl = host;
    fd.Configure(s);
}

// A card launch: the longest parameter list the game signs.
std::shared_ptr<PayCenterRequest> CardLaunch() {
    // Thirteen parameters follow. They are added in an order that is not alphabetical, so the sort
    // has real work to do.
    auto r = std::make_shared<LaunchCreditCardRequest>(nullptr);
    r->AddParam("app_order_id", "2025-3-5-1741185000123-482913-23456");
    // The one value passed as a number; the other twelve are strings.
    r->AddParam("amount", 19.99);
    r->AddParam("callback_url", "https://www.hexfall.invalid/");
    r->AddParam("currency", "USD");
    r->AddParam("country", "US");
    r->AddParam("card_number", "4111111111111111");
    r->AddParam("cvc", "123");
    r->AddParam("year", "2029");
    r->AddParam("month", "07");
    r->AddParam("first_name", "Ada");
    r->AddParam("last_name", "Lovelace");
    r->AddParam("email", "ada@example.com");
    // An empty value, so the set also covers a parameter with a name and no content.
    r->AddParam("white_list", "");
    return r;
}

void BM_SignCardLaunch(benchmark::State& state) {
    engine::Storage::SetDataPath((std::filesystem::temp_directory_path() / "hexfall-bench-payments").string());
    // Log lines are formatted but not written: stderr would measure the terminal.
    engine::Debug::SetSink([](engine::LogType, std::string_view) {});
    engine::App app;
    ConfigureKit("https://paycentre.hexfall.invalid");
    // Built once outside the timed loop. The same request is signed again on every pass, so
    // building the parameter list is not in the figure.
    auto request = CardLaunch();
    for (auto _ : state) {
        // Both calls are timed, so the figure includes refreshing the timestamp as well as
        // signing. The timestamp comes first so that the signature is made from the refreshed
        // request.
        request->AutoTimestampParam();
        request->GenSignature();
        benchmark::DoNotOptimize(request->signature);
    }
}
BENCHMARK(BM_SignCardLaunch);

// A game-server webview commit: sort, "key=value" pairs joined by '&', salt, SHA-1.
void BM_SignGameServerCommit(benchmark::State& state) {
    engine::Storage::SetDataPath((std::filesystem::temp_directory_path() / "hexfall-bench-payments").string());
    engine::Debug::SetSink([](engine::LogType, std::string_view) {});
    engine::App app;
    ConfigureKit("https://paycentre.hexfall.invalid");
    // Lives on the stack and is only signed, never sent, so no server is needed for this
    // benchmark.
    NetWork::ChargeWebviewCommitRequest request("GS-2025-3-5-1741185000123", "https://checkout.example/pay/done?x=1",
                                                "token=EC-1&PayerID=ABC", nullptr);
    request.needLog = 0;
    for (auto _ : state) {
        request.AutoTimestampParam();
        request.GenSignature();
        benchmark::DoNotOptimize(request.signatured);
    }
}
BENCHMARK(BM_SignGameServerCommit);

void BM_PayCenterLoopbackQuery(benchmark::State& state) {
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(0);
    // The path must match the one the query request asks for, or the server answers 404 instead of
    // this order. The reply is fixed, so each pass handles the same body.
    server.Get("/api/v1/client/orders/query", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"status":1,"data":{"order_no":"PC-1","status":3}})", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    engine::Storage::SetDataPath((std::filesystem::temp_directory_path() / "hexfall-bench-payments").string());
    // Log lines are formatted but not written: stderr would measure the terminal.
    engine::Debug::SetSink([](engine::LogType, std::string_view) {});
    engine::App app;
    // The port is only known after the bind above, so the settings are filled in here rather than
    // with a constant host.
    ConfigureKit("http://127.0.0.1:" + std::to_string(port));
    CreateGameObject("PayCenterManager").AddComponent<PayCenterManager>();
    // Gives the new manager one frame before the first query, so its start-up is not timed.
    app.Step(1.f / 64);
    int64_t frames = 0;
    for (auto _ : state) {
        bool done = false;
        // No pointer to the request is kept here after this statement. The callback holds a
        // reference to done, which stays valid because the loop below does not leave the iteration
        // until it is set.
        std::make_shared<QueryOrderRequest>("PC-1", [&](const std::string&) { done = true; })->Get();
        while (!done) {
            app.Step(1.f / 64);
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // The app is shut down while the server is still running; only then is the server stopped and
    // its thread joined.
    app.Shutdown();
    server.stop();
    thread.join();
}
BENCHMARK(BM_PayCenterLoopbackQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
