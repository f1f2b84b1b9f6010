// HTTP GET with libcurl on one worker thread that runs several transfers at once, so a dead host
// holds up only its own requests. Each request's response is delivered exactly once on the main
// thread, through MainThreadQueue, whatever happened: a refused URL, a timeout, an error status,
// a body over the size cap or a full waiting line all arrive as a response that did not succeed.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct HttpResponse {
    std::string url;
    bool succeeded = false;  // transfer completed with a 2xx status
    long status = 0;         // HTTP status, 0 when none was received
    std::string body;        // the bytes received (cut off at the cap)
    std::string error;       // why it did not succeed; empty on success
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr size_t kDefaultMaxBodyBytes = 8u * 1024u * 1024u;
    // Transfers under way at once, and requests waiting for one of those places.
    static constexpr size_t kDefaultMaxRunning = 6;
    static constexpr size_t kDefaultMaxWaiting = 64;
    // Redirects followed before a request fails: the browser's fetch follows this many and
    // cannot be told fewer, so both builds agree on it.
    static constexpr long kMaxRedirects = 20;

    static HttpClient* getInstance();
    ~HttpClient();

    // Only http:// and https:// URLs are fetched (redirects too); anything else is refused with
    // an error response. The callback runs on the main thread.
    void get(const std::string& url, Callback callback);

    // Seconds; apply to requests started afterwards.
    void setTimeouts(double connectSeconds, double totalSeconds);
    void setMaxBodyBytes(size_t bytes);
    // A request that finds `maxWaiting` others waiting is refused at once (error response).
    void setRequestLimits(size_t maxRunning, size_t maxWaiting);

    // Blocks until every request so far has finished and its response is posted to
    // MainThreadQueue. False on timeout.
    bool waitForPendingRequests(double timeoutSeconds = 30.0);

    // A request under way (what libcurl's callbacks fill in); defined with the worker.
    struct Transfer;

private:
    HttpClient();

    struct Request {
        std::string url;
        Callback callback;
    };
    void workerMain();
    // The transfer's handle once it runs; null when it could not start (already answered).
    void* startTransfer(Request request);
    void finishTransfer(Transfer* transfer, int code);
    void post(HttpResponse response, Callback callback);
    void refuse(const std::string& url, const std::string& why, Callback callback);

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Request> queue_;
    size_t running_ = 0;  // transfers the worker has taken from the queue and not yet posted
    bool stopping_ = false;
    double connectTimeout_ = 10.0;
    double totalTimeout_ = 30.0;
    size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
    size_t maxRunning_ = kDefaultMaxRunning;
    size_t maxWaiting_ = kDefaultMaxWaiting;
    void* multi_ = nullptr;  // the worker's libcurl multi handle
    std::thread worker_;
};

}  // namespace engine
