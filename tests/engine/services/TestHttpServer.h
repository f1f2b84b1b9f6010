// A tiny HTTP/1.1 server on 127.0.0.1 for the HTTP client's tests: fixed routes, one thread per
// connection, and a route that accepts and then never answers.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer {
public:
    // Routes: "/ok" (200 "hello"), "/missing" (404), "/big" (200 with a Content-Length body of
    // `bigBodyBytes`), "/big-stream" (the same body without a length, ended by closing),
    // "/redirect" (302 to /ok), "/redirect-file" (302 to a file:// URL), "/silent" (never
    // answers). Anything else is 404.
    explicit TestHttpServer(size_t bigBodyBytes);
    ~TestHttpServer();

    bool started() const { return listenFd_ >= 0; }
    std::string url(const std::string& path) const;
    // Request lines received so far, e.g. "GET /ok HTTP/1.1".
    std::vector<std::string> requests();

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
};
