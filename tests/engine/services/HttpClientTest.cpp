// The HTTP client against a real server on 127.0.0.1: every outcome arrives once, on the main
// thread, at a drain of MainThreadQueue; requests run side by side and the waiting line is
// bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/base/MainThreadQueue.h"
#include "engine/services/HttpClient.h"
#include "tests/support/TestHttpServer.h"

namespace {

using engine::HttpClient;
using engine::HttpResponse;
using engine::MainThreadQueue;

constexpr size_t kOverCap = HttpClient::kDefaultMaxBodyBytes + 1024 * 1024;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.started());
        client_->setTimeouts(2.0, 0.5);
        client_->setMaxBodyBytes(HttpClient::kDefaultMaxBodyBytes);
        MainThreadQueue::instance().drain();
    }
    void TearDown() override {
        server_.releaseHeld();
        EXPECT_TRUE(client_->waitForPendingRequests(20.0));
        MainThreadQueue::instance().drain();
        client_->setTimeouts(10.0, 30.0);
        client_->setRequestLimits(HttpClient::kDefaultMaxRunning, HttpClient::kDefaultMaxWaiting);
    }

    // Drains the main-thread queue until `done` holds; false when it has not after 20 s.
    bool drainUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            MainThreadQueue::instance().drain();
            std::this_thread::yield();
        }
        return done();
    }

    // Issues one GET and returns what the main thread got; nothing if no response came.
    std::vector<HttpResponse> fetch(const std::string& url) {
        std::vector<HttpResponse> got;
        const auto mainThread = std::this_thread::get_id();
        client_->get(url, [&](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            got.push_back(response);
        });
        EXPECT_TRUE(client_->waitForPendingRequests(20.0));
        EXPECT_TRUE(got.empty()) << "delivered before the main thread drained the queue";
        MainThreadQueue::instance().drain();
        return got;
    }

    TestHttpServer server_{kOverCap};
    HttpClient* client_ = HttpClient::getInstance();
};

TEST_F(HttpClientTest, EachOutcomeArrivesOnceWithStatusBodyAndError) {
    struct Case {
        const char* path;
        bool succeeded;
        long status;
        const char* body;       // exact body, or null to skip
        const char* errorPart;  // a part of the error text, "" for none
    };
    const Case cases[] = {
        {"/ok", true, 200, "hello", ""},
        {"/redirect", true, 200, "hello", ""},
        {"/hops/20", true, 200, "hello", ""},  // as many redirects as the browser's fetch follows
        {"/hops/21", false, 302, "", "redirects"},
        {"/missing", false, 404, "not found", "404"},
        {"/big", false, 200, nullptr, "larger than"},
        {"/big-stream", false, 200, nullptr, "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto got = fetch(server_.url(c.path));
        ASSERT_EQ(got.size(), 1u);
        const HttpResponse& r = got[0];
        EXPECT_EQ(r.url, server_.url(c.path));
        EXPECT_EQ(r.succeeded, c.succeeded);
        EXPECT_EQ(r.status, c.status);
        if (c.body) {
            EXPECT_EQ(r.body, c.body);
        }
        EXPECT_LE(r.body.size(), HttpClient::kDefaultMaxBodyBytes);
        if (c.errorPart[0]) {
            EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
        } else {
            EXPECT_EQ(r.error, "");
        }
    }
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
    auto got = fetch(server_.url("/silent"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].succeeded);
    EXPECT_EQ(got[0].status, 0);
    EXPECT_NE(got[0].error, "");
    ASSERT_FALSE(server_.requests().empty());
    EXPECT_EQ(server_.requests().back(), "GET /silent HTTP/1.1");
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreFetched) {
    const std::string refused[] = {
        "ftp://127.0.0.1/x", "file:///etc/hostname", "gopher://a/", "", "127.0.0.1/ok", "http:/"};
    std::string refusedError;
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        auto got = fetch(url);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_FALSE(got[0].succeeded);
        EXPECT_EQ(got[0].status, 0);
        EXPECT_NE(got[0].error, "");
        refusedError = got[0].error;
    }
    EXPECT_TRUE(server_.requests().empty()) << "a refused URL reached the server";
    // A redirect may not lead to another scheme either.
    auto redirected = fetch(server_.url("/redirect-file"));
    ASSERT_EQ(redirected.size(), 1u);
    EXPECT_FALSE(redirected[0].succeeded);
    EXPECT_EQ(redirected[0].body, "");
    // https is fetched, with the peer checked: a plain server on the other end is an error of
    // the transfer, not a refusal.
    auto tls = fetch("https" + server_.url("/ok").substr(4));
    ASSERT_EQ(tls.size(), 1u);
    EXPECT_FALSE(tls[0].succeeded);
    EXPECT_NE(tls[0].error, "");
    EXPECT_NE(tls[0].error, refusedError);
    // Upper-case schemes are the same schemes.
    auto upper = fetch("HTTP" + server_.url("/ok").substr(4));
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_TRUE(upper[0].succeeded);
}

// Requests run side by side, so they finish in any order; each answer reaches its own callback.
TEST_F(HttpClientTest, ResponsesOfQueuedRequestsKeepTheirOwnCallbacks) {
    std::vector<std::string> answers;
    for (const char* path : {"/ok", "/missing", "/ok"}) {
        client_->get(server_.url(path), [&answers, path](const HttpResponse& r) {
            answers.push_back(std::string(path) + ":" + std::to_string(r.status));
        });
    }
    ASSERT_TRUE(client_->waitForPendingRequests(20.0));
    MainThreadQueue::instance().drain();
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"/missing:404", "/ok:200", "/ok:200"}));
}

}  // namespace

namespace {

// The game's own timeouts: a host that never answers would hold a request for 30 s.
TEST_F(HttpClientTest, ARequestIsNotHeldBehindOnesThatNeverAnswer) {
    client_->setTimeouts(10.0, 30.0);
    std::vector<std::string> arrived;
    for (int i = 0; i < 4; ++i)
        client_->get(server_.url("/hold"),
                     [&](const HttpResponse& r) { arrived.push_back(r.body); });
    client_->get(server_.url("/ok"), [&](const HttpResponse& r) { arrived.push_back(r.body); });
    ASSERT_TRUE(server_.waitForRequests("/ok", 1, 20.0)) << "the quick request waited its turn";
    EXPECT_TRUE(server_.waitForRequests("/hold", 4, 20.0));
    ASSERT_TRUE(drainUntil([&] { return !arrived.empty(); }));
    EXPECT_EQ(arrived, std::vector<std::string>{"hello"}) << "answered while the others hang";
    server_.releaseHeld();
    ASSERT_TRUE(client_->waitForPendingRequests(20.0));
    MainThreadQueue::instance().drain();
    EXPECT_EQ(arrived, (std::vector<std::string>{"hello", "held", "held", "held", "held"}));
}

TEST_F(HttpClientTest, AFullWaitingLineRefusesAtOnceAndTheRestStillArrive) {
    client_->setRequestLimits(2, 3);
    std::vector<HttpResponse> arrived;
    auto keep = [&](const HttpResponse& r) { arrived.push_back(r); };
    for (int i = 0; i < 2; ++i)
        client_->get(server_.url("/hold"), keep);
    ASSERT_TRUE(server_.waitForRequests("/hold", 2, 20.0));
    for (int i = 0; i < 3; ++i)
        client_->get(server_.url("/hold"), keep);  // wait for a place
    for (int i = 0; i < 2; ++i)
        client_->get(server_.url("/ok"), keep);  // no room left to wait
    MainThreadQueue::instance().drain();
    ASSERT_EQ(arrived.size(), 2u);
    for (const HttpResponse& r : arrived) {
        EXPECT_FALSE(r.succeeded);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.error.find("waiting"), std::string::npos) << r.error;
    }
    EXPECT_EQ(server_.requests().size(), 2u) << "only two run at once";
    server_.releaseHeld();
    ASSERT_TRUE(client_->waitForPendingRequests(20.0));
    MainThreadQueue::instance().drain();
    ASSERT_EQ(arrived.size(), 7u);
    for (size_t i = 2; i < arrived.size(); ++i) {
        EXPECT_TRUE(arrived[i].succeeded) << i;
        EXPECT_EQ(arrived[i].body, "held");
    }
}

}  // namespace
