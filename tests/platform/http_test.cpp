/*
 * Checks an HTTP client against a loopback server that can answer well, badly, partly or not at
 * all. Sending only queues a request; callbacks run from poll, so a test has to keep polling to
 * see an outcome. The fixture's fetch does that, turning a request into a plain call that returns
 * its response.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/net/http_client.h"
#include "support/loopback_server.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class Http : public testing::Test {
protected:
    // The condition is checked before the first poll, so one that already holds costs nothing. The
    // exception after ten seconds keeps a lost callback from hanging the whole run.
    void pollUntil(const std::function<bool()>& done) {
        const auto deadline = Clock::now() + 10s;
        for (; !done(); client->poll()) {
            if (Clock::now() > deadline) throw std::runtime_error("waited in vain");
            std::this_thread::sleep_for(1ms);
        }
    }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        client->send(std::move(request), [&](const HttpResponse& response) { result = response; });
        pollUntil([&] { return result.has_value(); });
        return *result;
    }

    // Declared before the client, so that the client is destroyed first, while the server still
    // exists.
    LoopbackServer server;
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
};

TEST_F(Http, GetsPostsAndFollowsRedirects) {
    // The explicit length keeps the zero byte; without it the string would end after the "a".
    const std::string bytes("a\0b", 3);
    server.serve("/file", bytes);
    server.redirect("/old", "/file");

    EXPECT_THAT(fetch({server.url("/old?to=" + percentEncode("é a+b@c.d&~"))}), FieldsAre(200, bytes, ""));
    // The limit equals the body's three bytes and still passes. Only a longer body is refused,
    // like the 1001 bytes against a limit of 1000 in the next test.
    EXPECT_TRUE(fetch({.url = server.url("/file"), .postBody = "x=1", .maxBytes = bytes.size()}).ok());
    EXPECT_THAT(server.requests(), ElementsAre(FieldsAre("GET", "/old?to=%C3%A9%20a%2Bb%40c.d%26~", ""),
                                               FieldsAre("GET", "/file", ""), FieldsAre("POST", "/file", "x=1")));
    EXPECT_FALSE(client->busy());
}

TEST_F(Http, AnythingButAWholeGoodAnswerIsAnErrorWithNoBody) {
    server.serve("/broken", "", 500);
    server.serve("/large", std::string(1001, 'x'));
    server.serveCutOff("/cut", std::string(1000, 'x'));
    server.neverAnswer("/silent");
    server.redirect("/loop", "/loop");
    server.redirect("/escape", "ftp://127.0.0.1/file");

    const std::pair<HttpRequest, const char*> cases[] = {
        {{server.url("/missing")}, "404"},
        {{server.url("/broken")}, "500"},
        {{.url = server.url("/large"), .maxBytes = 1000}, "larger"},
        {{server.url("/cut")}, "partial"},
        {{.url = server.url("/silent"), .timeout = 0.1f}, "Timeout"},
        {{server.url("/loop")}, "redirects"},
        {{server.url("/escape")}, "protocol"},
        {{"file:///etc/os-release"}, "protocol"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = fetch(request);
        EXPECT_THAT(response.error, HasSubstr(reason)) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(Http, AnEmptyAddressFailsOncePerPollEvenWhenRetriedFromItsCallback) {
    int failures = 0;
    HttpClient::Callback retry = [&](const HttpResponse& response) {
        failures += !response.ok();
        client->send({}, retry);
    };
    client->send({}, retry);
    EXPECT_EQ(failures, 0);
    client->poll();
    // Each poll delivers one failure, and the retry sent from its callback waits for the next
    // poll, so two polls give two. Delivering the retry at once would loop for ever inside the
    // first poll.
    client->poll();
    EXPECT_EQ(failures, 2);
}

TEST_F(Http, ACallbackThatThrowsLosesNoOther) {
    bool called = false;
    client->send({}, [](const HttpResponse&) { throw std::logic_error("faulty callback"); });
    client->send({}, [&](const HttpResponse&) { called = true; });
    EXPECT_THROW(client->poll(), std::logic_error);
    client->poll();
    EXPECT_TRUE(called);
    EXPECT_FALSE(client->busy());
}

TEST_F(Http, ASilentServerHoldsUpNeitherOtherRequestsNorQuitting) {
    server.neverAnswer("/silent");
    server.serve("/quick", "here");
    // This callback must not run at all, not even when the client is destroyed with the request
    // still open. The 60 seconds are far beyond the five allowed for quitting below.
    client->send({.url = server.url("/silent"), .timeout = 60}, [](const HttpResponse&) { ADD_FAILURE(); });
    pollUntil([&] { return !server.requests().empty(); });
    EXPECT_EQ(fetch({server.url("/quick")}).body, "here");
    EXPECT_TRUE(client->busy());

    const auto start = Clock::now();
    client.reset();
    EXPECT_LT(Clock::now() - start, 5s);
}

}  // namespace
}  // namespace tarnwick
