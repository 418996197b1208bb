// Digest cost on a typical signed payload and the cost of one loopback HTTP round trip through the
// per-frame client (busy-polled, so the figure is latency plus polling overhead).

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <thread>

#include "engine/core/App.h"
#include "engine/crypto/Digest.h"
#include "engine/net/Http.h"

namespace {

// The sample line is 56 characters, so the loop stops after 19 copies (1064 bytes) and the resize
// trims the last 40. The digest benchmarks report 1024 bytes per pass, so the length here and the
// figure there must change together.
std::string KibiText() {
    std::string text;
    while (text.size() < 1024) text += "level=42&score=123456&coins=789&device=abcdef0123456789&";
    text.resize(1024);
    return text;
}

void BM_Md5Hex1KiB(benchmark::State& state) {
    const std::string text = KibiText();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Md5Hex(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024);
}
BENCHMARK(BM_Md5Hex1KiB);

void BM_Sha1Hex1KiB(benchmark::State& state) {
    const std::string text = KibiText();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Sha1Hex(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024);
}
BENCHMARK(BM_Sha1Hex1KiB);

void BM_LoopbackGetRoundTrip(benchmark::State& state) {
    httplib::Server server;
    server.set_keep_alive_max_count(1);  // a fresh connection per request, and a prompt stop()
    server.set_keep_alive_timeout(0);
    server.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
    // Binding comes before the thread starts, so the free port the system picked is known here and
    // can go into the URL.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    engine::App app;
    engine::HttpClient& client = engine::HttpClient::Current();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/ping";
    int64_t polls = 0;
    for (auto _ : state) {
        // The callback writes to this local by reference, so the iteration must not end before the
        // callback has run. The inner loop ensures that, and it has no time limit of its own.
        bool done = false;
        client.Send(engine::HttpRequest::Get(url), [&](const engine::HttpResponse& r) {
            // Set for failures as well as successes, so a failed request also ends the wait.
            done = true;
            if (!r.success) state.SkipWithError("request failed");
        });
        while (!done) {
            client.BeginFrame();
            ++polls;
        }
    }
    state.counters["polls"] = benchmark::Counter(static_cast<double>(polls), benchmark::Counter::kAvgIterations);
    // stop() makes the listening call return, which lets join() finish. Destroying a thread that
    // was never joined would terminate the program.
    server.stop();
    thread.join();
}
BENCHMARK(BM_LoopbackGetRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
