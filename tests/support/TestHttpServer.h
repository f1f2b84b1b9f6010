// A tiny HTTP/1.1 server on 127.0.0.1 for the tests of everything that downloads: fixed routes,
// routes a test adds, one thread per connection, and a route that accepts and never answers.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer {
public:
    // Routes: "/ok" (200 "hello"), "/missing" (404), "/big" (200 with a Content-Length body of
    // `bigBodyBytes`), "/big-stream" (the same body without a length, ended by closing),
    // "/redirect" (302 to /ok), "/redirect-file" (302 to a file:// URL), "/hops/N" (N redirects
    // in a row, then /ok), "/silent" (never answers), "/hold" (200 "held", once releaseHeld() is
    // called). Anything else is 404.
    explicit TestHttpServer(size_t bigBodyBytes = 0);
    ~TestHttpServer();

    bool started() const { return listenFd_ >= 0; }
    // Answers requests for `target` (the path with its query, as the request line has it) with
    // `status` and `body`; before the fixed routes. Any thread.
    void addRoute(const std::string& target, int status, const std::string& body,
                  const std::string& contentType = "application/octet-stream");
    std::string url(const std::string& path) const;
    // Request lines received so far, e.g. "GET /ok HTTP/1.1".
    std::vector<std::string> requests();
    // Blocks until `count` requests for `path` have arrived; false if that takes `timeoutSeconds`.
    bool waitForRequests(const std::string& path, size_t count, double timeoutSeconds);
    // Lets every "/hold" request, now and later, be answered.
    void releaseHeld();

private:
    void acceptLoop();
    void serve(int fd);

    size_t bigBodyBytes_;
    int listenFd_ = -1;
    int port_ = 0;
    int stopPipe_[2] = {-1, -1};
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::vector<std::string> requests_;
    std::condition_variable changed_;  // a request arrived, or the held ones were let go
    bool released_ = false;
    struct Route {
        int status;
        std::string body;
        std::string contentType;
    };
    std::map<std::string, Route> routes_;
};
