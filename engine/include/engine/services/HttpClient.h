// HTTP GET on one worker thread with libcurl. Each request's response is delivered exactly once
// on the main thread, through MainThreadQueue, whatever happened: a refused URL, a timeout, an
// error status or a body over the size cap all arrive as a response that did not succeed.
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

    static HttpClient* getInstance();
    ~HttpClient();

    // Only http:// and https:// URLs are fetched (redirects too); anything else is refused with
    // an error response. The callback runs on the main thread.
    void get(const std::string& url, Callback callback);

    // Seconds; apply to requests started afterwards.
    void setTimeouts(double connectSeconds, double totalSeconds);
    void setMaxBodyBytes(size_t bytes);

    // Blocks until every request so far has finished and its response is posted to
    // MainThreadQueue. False on timeout.
    bool waitForPendingRequests(double timeoutSeconds = 30.0);

private:
    HttpClient();

    struct Request {
        std::string url;
        Callback callback;
    };

    void workerMain();
    HttpResponse perform(const std::string& url);
    void post(HttpResponse response, Callback callback);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Request> queue_;
    size_t busy_ = 0;
    bool stopping_ = false;
    double connectTimeout_ = 10.0;
    double totalTimeout_ = 30.0;
    size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
    std::thread worker_;
};

}  // namespace engine
