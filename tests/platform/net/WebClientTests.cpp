#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/net/WebClient.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

using namespace Engine;
using namespace Engine::Net;
using TestSupport::LocalHttpServer;

namespace {

class WebClientTest : public testing::Test {
protected:
    void SetUp() override {
        FrameLoop::ClearHooks();
        Time::Reset();
        Async::Install();
    }
    void TearDown() override {
        WebClient::SetReachabilityOverride(std::nullopt);
        Async::Uninstall();
        FrameLoop::ClearHooks();
        Time::Reset();
    }
    // Frames until `done` holds, at most a few seconds of wall time.
    template <class F>
    static bool FramesUntil(F done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            FrameLoop::RunFrame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

struct Seen {
    std::optional<WebResponse> response;
    bool canceled = false;
    bool onMainThread = false;
};

Task<void> Await(Task<WebResponse> task, Seen* seen) {
    try {
        seen->response = co_await std::move(task);
        seen->onMainThread = Async::Scheduler::IsMainThread();
    } catch (const OperationCanceled&) {
        seen->canceled = true;
    }
}

LocalHttpServer::Response Answer(const LocalHttpServer::Request& request) {
    if (request.Target == "/generate_204")
        return {204, {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}}, "", 0};
    if (request.Target == "/echo") return {200, {{"X-Seen", request.Method}}, request.Body, 0};
    if (request.Target == "/slow") return {200, {}, "late", 1500};
    if (request.Target == "/big") return {200, {}, std::string(WebClient::MaxBodyBytes + 10, 'x'), 0};
    if (request.Target.rfind("/text", 0) == 0) return {200, {{"Content-Type", "text/plain"}}, "hello", 0};
    return {404, {}, "no such page", 0};
}

}  // namespace

TEST_F(WebClientTest, AnswersComeBackAsResultsOnTheMainThread) {
    LocalHttpServer server(Answer);
    LocalHttpServer closed;
    const std::string refusedUrl = closed.Url("/generate_204");
    closed.Stop();

    struct Case {
        const char* name;
        WebMethod method;
        std::string url;
        WebResult result;
        long status;
        const char* body;
    };
    for (const auto& c : std::initializer_list<Case>{
             {"head 204", WebMethod::Head, server.Url("/generate_204"), WebResult::Success, 204, ""},
             {"get with query", WebMethod::Get, server.Url("/text?key=1&b=2"), WebResult::Success, 200, "hello"},
             {"post body", WebMethod::Post, server.Url("/echo"), WebResult::Success, 200, "a=1"},
             {"error status", WebMethod::Get, server.Url("/missing"), WebResult::ProtocolError, 404, "no such page"},
             {"refused", WebMethod::Head, refusedUrl, WebResult::ConnectionError, 0, ""},
             {"too large", WebMethod::Get, server.Url("/big"), WebResult::ConnectionError, 200, nullptr},
             {"not a web address", WebMethod::Get, "file:///etc/passwd", WebResult::ConnectionError, 0, ""},
         }) {
        WebRequest request;
        request.Method = c.method;
        request.Url = c.url;
        request.Body = c.method == WebMethod::Post ? "a=1" : "";
        request.TimeoutSeconds = 3.0f;
        Seen seen;
        Await(WebClient::Send(request), &seen).Forget();
        ASSERT_TRUE(FramesUntil([&] { return seen.response.has_value(); })) << c.name;
        EXPECT_TRUE(seen.onMainThread) << c.name;
        EXPECT_EQ(seen.response->Result, c.result) << c.name;
        EXPECT_EQ(seen.response->Status, c.status) << c.name;
        if (c.body) {
            EXPECT_EQ(seen.response->Body, c.body) << c.name;
        }
        EXPECT_EQ(seen.response->IsSuccess(), c.result == WebResult::Success) << c.name;
    }
    // The file address never reached anything, the others each made one request.
    EXPECT_EQ(server.RequestCount(), 5u);
}

TEST_F(WebClientTest, HeadersGoOutAndComeBackByName) {
    LocalHttpServer server(Answer);
    Seen head;
    Await(WebClient::Head(server.Url("/generate_204"), 3.0f), &head).Forget();
    ASSERT_TRUE(FramesUntil([&] { return head.response.has_value(); }));
    EXPECT_EQ(head.response->GetResponseHeader("date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(head.response->GetResponseHeader("X-Missing"), std::nullopt);

    Seen post;
    Await(WebClient::Post(server.Url("/echo"), R"({"a":1})", "application/json", 3.0f), &post).Forget();
    ASSERT_TRUE(FramesUntil([&] { return post.response.has_value(); }));
    EXPECT_EQ(post.response->GetResponseHeader("x-seen"), "POST");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Method, "HEAD");
    EXPECT_EQ(requests[1].Body, R"({"a":1})");
    bool typed = false;
    for (const auto& [name, value] : requests[1].Headers) typed = typed || (name == "Content-Type" && value == "application/json");
    EXPECT_TRUE(typed);
}

TEST_F(WebClientTest, ASlowAnswerEndsAtTheTimeOut) {
    LocalHttpServer server(Answer);
    Seen seen;
    Await(WebClient::Get(server.Url("/slow"), 0.2f), &seen).Forget();
    ASSERT_TRUE(FramesUntil([&] { return seen.response.has_value(); }));
    EXPECT_EQ(seen.response->Result, WebResult::Timeout);
    EXPECT_FALSE(seen.response->IsSuccess());
}

// A device without a network (what a headless run plays as) fails every request in the frame
// that asks, so when the answer lands never depends on the wall clock; asking the device again
// lets requests out.
TEST_F(WebClientTest, WithoutANetworkEveryRequestFailsInTheFrameThatAsks) {
    LocalHttpServer server(Answer);
    WebClient::SetReachabilityOverride(false);
    EXPECT_FALSE(WebClient::IsNetworkReachable());
    Seen head, post;
    Await(WebClient::Head(server.Url("/generate_204"), 5.0f), &head).Forget();
    Await(WebClient::Post(server.Url("/echo"), "{}", "application/json", 5.0f), &post).Forget();
    ASSERT_TRUE(head.response && post.response) << "answered before any frame ran";
    EXPECT_EQ(head.response->Result, WebResult::ConnectionError);
    EXPECT_EQ(post.response->Result, WebResult::ConnectionError);
    EXPECT_EQ(WebClient::ActiveTransfers(), 0u);

    WebClient::SetReachabilityOverride(std::nullopt);
    Seen again;
    Await(WebClient::Head(server.Url("/generate_204"), 5.0f), &again).Forget();
    ASSERT_TRUE(FramesUntil([&] { return again.response.has_value(); }));
    EXPECT_TRUE(again.response->IsSuccess());
    EXPECT_EQ(server.RequestCount(), 1u) << "only the request sent with a network reached the server";
}

TEST_F(WebClientTest, ACancelledTokenEndsTheRoutineAndDropsTheTransfer) {
    LocalHttpServer server(Answer);
    CancellationTokenSource scope;
    Seen seen;
    Await(WebClient::Get(server.Url("/slow"), 5.0f, scope.Token()), &seen).Forget();
    ASSERT_TRUE(FramesUntil([&] { return WebClient::ActiveTransfers() == 1; }));
    scope.Cancel();
    ASSERT_TRUE(FramesUntil([&] { return seen.canceled; }));
    EXPECT_FALSE(seen.response.has_value());
    EXPECT_TRUE(FramesUntil([&] { return WebClient::ActiveTransfers() == 0; }));

    // Already cancelled: nothing is sent.
    const size_t before = server.RequestCount();
    Seen late;
    Await(WebClient::Get(server.Url("/text"), 1.0f, scope.Token()), &late).Forget();
    EXPECT_TRUE(late.canceled);
    EXPECT_EQ(server.RequestCount(), before);
}

TEST_F(WebClientTest, ShutdownEndsWaitingRoutinesWithoutAnAnswer) {
    LocalHttpServer server(Answer);
    Seen seen;
    Await(WebClient::Get(server.Url("/slow"), 5.0f), &seen).Forget();
    ASSERT_TRUE(FramesUntil([&] { return WebClient::ActiveTransfers() == 1; }));
    WebClient::Shutdown();
    ASSERT_TRUE(FramesUntil([&] { return seen.response.has_value(); }));
    EXPECT_EQ(seen.response->Result, WebResult::ConnectionError);

    // And the next request starts the worker again.
    Seen again;
    Await(WebClient::Get(server.Url("/text"), 3.0f), &again).Forget();
    ASSERT_TRUE(FramesUntil([&] { return again.response.has_value(); }));
    EXPECT_TRUE(again.response->IsSuccess());
}

TEST(WebAddress, LogsShowTheHostAlone) {
    struct Case {
        const char* url;
        const char* shown;
    };
    for (auto [url, shown] : std::initializer_list<Case>{
             {"https://api.example.com/convert?access_key=abc&from=EUR", "https://api.example.com"},
             {"https://ping.example/t0k3n/generate_204", "https://ping.example"},
             {"https://user:secret@host.example:8443/a/b#frag", "https://host.example:8443"},
             {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
             {"http://h?k=1", "http://h"},
             {"no address here", "(not an address)"},
         })
        EXPECT_EQ(RedactUrl(url), shown) << url;
}

// Tests run side by side in many processes: a stopped test server keeps its port, so no other
// server takes it and answers where this one must refuse; Start answers on the same port again.
TEST_F(WebClientTest, AStoppedTestServerRefusesAndKeepsItsPortUntilItStartsAgain) {
    LocalHttpServer server(Answer);
    const int port = server.Port();
    const std::string url = server.Url("/generate_204");
    // One answered request first: its closed connection lingers on the port.
    Seen first;
    Await(WebClient::Head(url, 3.0f), &first).Forget();
    ASSERT_TRUE(FramesUntil([&] { return first.response.has_value(); }));
    server.Stop();

    const int other = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(other, 0);
    int yes = 1;
    ::setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    EXPECT_NE(::bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "the port was free to take";
    ::close(other);

    Seen refused;
    Await(WebClient::Head(url, 3.0f), &refused).Forget();
    ASSERT_TRUE(FramesUntil([&] { return refused.response.has_value(); }));
    EXPECT_EQ(refused.response->Result, WebResult::ConnectionError);

    server.Start();
    EXPECT_EQ(server.Port(), port);
    Seen answered;
    Await(WebClient::Head(url, 3.0f), &answered).Forget();
    ASSERT_TRUE(FramesUntil([&] { return answered.response.has_value(); }));
    EXPECT_EQ(answered.response->Status, 204);
    EXPECT_EQ(server.RequestCount(), 2u) << "the stopped server saw nothing";
}
