/*
 * Runs the engine's HTTP client against a real server on the loopback interface. A request goes
 * out through Send, and its callback fires only while the test steps frames, so the helpers mix
 * stepping with short real sleeps to let the server thread answer. The tests cover what is sent
 * and received, how failures are reported, and when callbacks may run, including cancelling,
 * destroyed owners and shutdown. An Outcome counts calls as well as keeping the response, so that
 * a repeated delivery is noticed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/time/Time.h"
#include "support/Harness.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpState;

class HttpClientTest : public testing_support::EngineTest {
protected:
    // Send's callback writes here by reference, so an Outcome has to outlive the delivery of its
    // request.
    struct Outcome {
        int calls = 0;
        HttpResponse response;
    };

    // Steps 1/64 s frames (with a little real time between them) until pred holds or 5 real seconds pass.
    template <class Pred>
    int StepUntil(Pred pred) {
        // The limit turns a callback that never comes into a failed check instead of a hang.
        // Nothing is reported here, so callers must check their own result afterwards. The
        // condition is tested before the first step, so one that already holds returns 0 frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int frames = 0;
        while (!pred() && std::chrono::steady_clock::now() < deadline) {
            Step(1, 1.f / 64);
            ++frames;
            // Game time advances about 15.6 ms per step while only some 2 ms really pass. Without
            // the sleep the loop would spin through far more frames while the server works.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return frames;
    }
    // Steps for about ms real milliseconds.
    void StepFor(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            Step(1, 1.f / 64);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Passing an owner ties the callback to that object's life; by default there is none.
    engine::HttpRequestHandle Send(HttpRequest request, Outcome& out, const engine::Object* owner = nullptr) {
        return HttpClient::Current().Send(
            std::move(request),
            [&out](const HttpResponse& r) {
                ++out.calls;
                out.response = r;
            },
            owner);
    }
    // Makes an asynchronous request read like a plain call by stepping frames until the callback
    // has run. The count check catches both a missing reply and a double one.
    HttpResponse Fetch(HttpRequest request) {
        Outcome out;
        Send(std::move(request), out);
        StepUntil([&] { return out.calls > 0; });
        EXPECT_EQ(out.calls, 1);
        return out.response;
    }

    // Each test gets its own fixture and so a fresh server on a port of its own.
    testing_support::LoopbackServer server;
};

TEST_F(HttpClientTest, GetDeliversStatusBodyAndHeadersBothWays) {
    HttpRequest request = HttpRequest::Get(server.Url("/hello"));
    // The server copies this header into its reply, so finding it there proves that it was sent.
    request.headers = {{"X-Token", "abc 123"}};
    const HttpResponse r = Fetch(request);
    EXPECT_EQ(r.state, HttpState::Done);
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.body, "hello");
    ASSERT_NE(r.Header("x-reply"), nullptr);  // names match case-insensitively
    EXPECT_EQ(*r.Header("X-Reply"), "pong");
    ASSERT_NE(r.Header("X-Echo-Token"), nullptr);
    EXPECT_EQ(*r.Header("X-Echo-Token"), "abc 123");
    EXPECT_EQ(r.Header("X-Missing"), nullptr);
}

TEST_F(HttpClientTest, FormPostPercentEncodesUtf8AndReservedCharacters) {
    // Unescaped, the "&" and "=" in the first value would split it into more fields and the "+"
    // would be read as a space. The server lists fields sorted by name, hence city, empty, name.
    const HttpResponse r = Fetch(HttpRequest::PostForm(
        server.Url("/form"), {{"name", "a b&c=d+e%"}, {"city", "Việt"}, {"empty", ""}}));
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.body, "city=Việt\nempty=\nname=a b&c=d+e%\n");
}

TEST_F(HttpClientTest, MultipartPostCarriesTextFieldsAndBinaryBytes) {
    std::string bytes;
    // 512 bytes run through every byte value twice, so a body cut at a NUL or changed as text
    // would not match.
    for (int i = 0; i < 512; ++i) bytes.push_back(static_cast<char>(i & 0xff));  // NULs and high bytes
    const HttpResponse r = Fetch(HttpRequest::PostMultipart(server.Url("/upload"), {{"note", "Việt"}},
                                                            {"file", "shot.png", "image/png", bytes}));
    EXPECT_TRUE(r.success) << r.error;
    EXPECT_EQ(r.body, bytes);
    EXPECT_EQ(*r.Header("X-File-Name"), "shot.png");
    EXPECT_EQ(*r.Header("X-File-Type"), "image/png");
    EXPECT_EQ(*r.Header("X-Note"), "Việt");
}

TEST_F(HttpClientTest, RawPostSendsBodyWithItsContentType) {
    const std::string json = "{\"name\":\"Việt\",\"n\":1}";
    const HttpResponse r = Fetch(HttpRequest::PostRaw(server.Url("/raw"), json, "application/json"));
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.body, json);
    EXPECT_EQ(*r.Header("X-Got-Type"), "application/json");
}

TEST_F(HttpClientTest, FailuresReportStateStatusAndErrorWithoutLeakingTheQuery) {
    HttpRequest stall = HttpRequest::Get(server.Url("/stall?token=hush"));
    // The route answers after 600 ms, so a 0.1 s limit runs out well before the reply.
    stall.timeoutSeconds = 0.1f;
    struct Case {
        const char* label;
        HttpRequest request;
        // Done means that a reply arrived, even a 500, which is why success is checked separately.
        // Where no reply came the status is 0 and the body is empty.
        HttpState state;
        long status;
        const char* body;
    } cases[] = {
        {"500", HttpRequest::Get(server.Url("/fail?token=hush")), HttpState::Done, 500, "boom"},
        {"timeout", stall, HttpState::Timeout, 0, ""},
        {"refused",
         HttpRequest::Get("http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/?token=hush"),
         HttpState::NetworkError, 0, ""},
        {"scheme", HttpRequest::Get("file:///etc/passwd?token=hush"), HttpState::NetworkError, 0, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, a "failed" line from the previous case would satisfy the check for this
        // one.
        logs.Clear();
        const HttpResponse r = Fetch(c.request);
        EXPECT_EQ(r.state, c.state);
        EXPECT_FALSE(r.success);
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_NE(r.error, "");
        EXPECT_TRUE(logs.Contains("failed")) << testing::PrintToString(logs.Texts());
        EXPECT_FALSE(logs.Contains("hush"));
    }
}

TEST_F(HttpClientTest, HeaderWithLineBreakIsRefusedOnTheNextPoll) {
    HttpRequest request = HttpRequest::Get(server.Url("/hello"));
    // Sent as it stands, the line break would end the X-Token header and start a second one.
    request.headers = {{"X-Token", "a\r\nX-Injected: 1"}};
    Outcome out;
    Send(request, out);
    EXPECT_EQ(out.calls, 0);  // never inside Send
    // One step is enough, as the refusal does not wait for the network.
    Step(1, 1.f / 64);
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.response.state, HttpState::NetworkError);
}

TEST_F(HttpClientTest, PollsOncePerFrameAndDeliversOnTheMainThread) {
    Outcome out;
    std::thread::id callbackThread;
    int callbackFrame = -1;
    auto handle = HttpClient::Current().Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse& r) {
        ++out.calls;
        out.response = r;
        callbackThread = std::this_thread::get_id();
        callbackFrame = engine::Time::frameCount;
    });
    EXPECT_TRUE(handle.IsPending());
    // Read before the first step. Step n runs with frameCount at startFrame + n - 1, so from frame
    // 100 a callback in the 12th step sees 111.
    const int startFrame = engine::Time::frameCount;
    const int frames = StepUntil([&] { return out.calls > 0; });
    // The server takes 200 ms: a frame that waited for it would have finished the request in one step.
    EXPECT_GT(frames, 5);
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.response.body, "slow");
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(callbackFrame, startFrame + frames - 1);
    EXPECT_FALSE(handle.IsPending());
    // Further frames after completion would show up a second delivery.
    StepFor(20);
    EXPECT_EQ(out.calls, 1);
}

TEST_F(HttpClientTest, CancelAbortsAndReportsCancelledOnceOnTheNextPoll) {
    Outcome out;
    auto handle = Send(HttpRequest::Get(server.Url("/slow")), out);
    // Two frames let the request get under way, so the cancel meets a live transfer while the 200
    // ms reply is still due.
    Step(2, 1.f / 64);
    handle.Cancel();
    EXPECT_EQ(out.calls, 0);  // never inside Cancel
    Step(1, 1.f / 64);
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.response.state, HttpState::Cancelled);
    EXPECT_FALSE(out.response.success);
    EXPECT_EQ(HttpClient::Current().pendingCount(), 0u);
    // 300 ms outlasts the route's 200 ms delay, so a late reply would have time to raise the
    // count.
    StepFor(300);  // the reply the server still sends is not delivered
    EXPECT_EQ(out.calls, 1);
    handle.Cancel();  // finished: nothing happens
    Step(1, 1.f / 64);
    EXPECT_EQ(out.calls, 1);
}

TEST_F(HttpClientTest, RequestOfDestroyedOwnerGetsNoCallback) {
    auto& world = app().world();
    auto& keeper = world.CreateGameObject("keeper");
    auto& leaver = world.CreateGameObject("leaver");
    Outcome kept, dropped;
    // Both requests use the same slow route at the same time, so once the kept one arrives the
    // dropped one would be due too. The extra 50 ms below allows for a small gap.
    Send(HttpRequest::Get(server.Url("/slow")), kept, &keeper);
    Send(HttpRequest::Get(server.Url("/slow")), dropped, &leaver);
    Step(1, 1.f / 64);
    world.Destroy(leaver);
    StepUntil([&] { return kept.calls > 0; });
    StepFor(50);
    EXPECT_EQ(kept.calls, 1);
    EXPECT_EQ(dropped.calls, 0);
    EXPECT_EQ(HttpClient::Current().pendingCount(), 0u);
}

TEST_F(HttpClientTest, CallbackMaySendTheNextRequest) {
    Outcome second;
    int firstCalls = 0;
    // Sending from inside a callback adds a request while the client is delivering another. The
    // second Outcome lives outside the lambda, because its reply comes after the lambda has
    // returned.
    HttpClient::Current().Send(HttpRequest::Get(server.Url("/hello")), [&](const HttpResponse&) {
        ++firstCalls;
        Send(HttpRequest::PostRaw(server.Url("/raw"), "again", "text/plain"), second);
    });
    StepUntil([&] { return second.calls > 0; });
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.response.body, "again");
}

// Callbacks run inside the App's system loop; the first use of another system from one adds it there.
TEST_F(HttpClientTest, CallbackMayAddSystemsToTheApp) {
    struct Counter final : engine::EngineSystem {
        int frames = 0;
        void BeginFrame() override { ++frames; }
    };
    // Fetched before the Counter is added, so that the client comes first in the App's list of
    // systems.
    HttpClient& client = HttpClient::Current();
    Counter& after = app().AddSystem<Counter>();  // a system stepped after the client in the same loop
    Outcome out;
    std::vector<Counter*> added;
    client.Send(HttpRequest::Get(server.Url("/hello")), [&](const HttpResponse&) {
        ++out.calls;
        for (int i = 0; i < 16; ++i) added.push_back(&app().AddSystem<Counter>());  // forces the list to grow
    });
    StepUntil([&] { return out.calls > 0; });
    // Systems added during the callback may miss the frame they were added in. This extra step
    // gives each of them at least one, and brings the earlier Counter to at least two.
    Step(1, 1.f / 64);
    ASSERT_EQ(added.size(), 16u);
    EXPECT_GE(after.frames, 2);
    for (Counter* c : added) EXPECT_GE(c->frames, 1);
}

TEST_F(HttpClientTest, ClientIsAddedOnceAndShutdownDropsPendingRequests) {
    HttpClient& client = HttpClient::Current();
    EXPECT_EQ(&client, &HttpClient::Current());
    EXPECT_EQ(app().GetSystem<HttpClient>(), &client);
    Outcome out;
    auto handle = Send(HttpRequest::Get(server.Url("/slow")), out);
    Step(1, 1.f / 64);
    // Destroying the App takes the client with it while a request is still running. The handle
    // outlives both and must then report that nothing is pending.
    app_.reset();
    EXPECT_EQ(out.calls, 0);
    EXPECT_FALSE(handle.IsPending());
    handle.Cancel();  // the client is gone: harmless
    // Leaves the fixture with an App again for the rest of its life.
    app_ = std::make_unique<engine::App>();
}

}  // namespace
