// The HTTP worker: one thread drives every transfer through libcurl's multi interface, taking
// waiting requests as places free up, so a host that never answers holds only its own requests.
// The size cap is enforced while a body streams in, so an oversized or endless body never grows
// past it in memory.
#include "engine/services/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

namespace engine {

// One request under way: its easy handle and everything libcurl's callbacks write into.
struct HttpClient::Transfer {
    // Stays null if curl_easy_init fails; finishTransfer then has no handle to clean up.
    CURL* easy = nullptr;
    Callback callback;
    HttpResponse response;
    // Copied from maxBodyBytes_ at the start, so a later setMaxBodyBytes does not touch a transfer
    // under way.
    size_t cap = 0;
    bool overflowed = false;
    // libcurl writes here through the handle, so the Transfer must outlive it. An empty first byte
    // means that libcurl left no text.
    char errorText[CURL_ERROR_SIZE] = {0};
};

namespace {

// Separate from stopping_ so that onProgress, which gets no client pointer, can read it without
// taking a lock.
std::atomic<bool>& workerStopping() {
    static std::atomic<bool> flag{false};
    return flag;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpClient::Transfer*>(user);
    std::string& body = transfer->response.body;
    const size_t bytes = size * count;
    // Cannot wrap, since the body never grows past the cap. With a cap of 100 and 90 bytes held,
    // room is 10: a block of 16 adds 10 bytes, sets overflowed and ends the transfer.
    const size_t room = transfer->cap - body.size();
    if (bytes > room) {
        body.append(data, room);
        transfer->overflowed = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    body.append(data, bytes);
    return bytes;
}

// A non-zero return makes libcurl abort the transfer, so shutdown need not wait for a slow host.
int onProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return workerStopping().load() ? 1 : 0;
}

bool hasAllowedScheme(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        const size_t n = std::char_traits<char>::length(prefix);
        if (url.size() <= n)
            return false;
        for (size_t i = 0; i < n; ++i) {
            const char c = url[i];
            const char lower = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
            if (lower != prefix[i])
                return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    // The worker posts to the main-thread queue until the destructor joins it at exit: the queue
    // is made first so that it is destroyed last.
    MainThreadQueue::instance();
    static HttpClient instance;
    return &instance;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // If this yields null, get refuses every request and the worker is never started.
    multi_ = curl_multi_init();
}

// The order matters. stopping_ and the cleared queue keep new work out, the flag aborts what is
// running, and the wakeup cuts short a waiting poll. The worker uses the multi handle until it is
// joined, so the handle can be freed only afterwards.
HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    workerStopping() = true;
    if (multi_)
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (worker_.joinable())
        worker_.join();
    if (multi_)
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

void HttpClient::setTimeouts(double connectSeconds, double totalSeconds) {
    // startTransfer reads these values once per request, so a change applies to transfers started
    // later.
    std::lock_guard<std::mutex> lock(mutex_);
    connectTimeout_ = connectSeconds;
    totalTimeout_ = totalSeconds;
}

void HttpClient::setMaxBodyBytes(size_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    maxBodyBytes_ = bytes;
}

void HttpClient::setRequestLimits(size_t maxRunning, size_t maxWaiting) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Zero would leave queued requests waiting for ever, so at least one transfer may run.
        // Lowering the limit does not stop transfers already under way.
        maxRunning_ = maxRunning > 0 ? maxRunning : 1;
        maxWaiting_ = maxWaiting;
    }
    // Wakes the worker so that a raised limit is used at once instead of after its current poll.
    if (multi_)
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::post(HttpResponse response, Callback callback) {
    // Held by shared pointer so that copying the queued task does not copy the body.
    auto shared = std::make_shared<HttpResponse>(std::move(response));
    MainThreadQueue::instance().post([shared, callback = std::move(callback)] {
        if (callback)
            callback(*shared);
    });
}

// Refusals reach the callback through the main-thread queue just as finished transfers do. They
// are counted in neither queue_ nor running_, so waitForPendingRequests does not wait for them.
void HttpClient::refuse(const std::string& url, const std::string& why, Callback callback) {
    ENGINE_LOG_WARN("HttpClient: GET '%s' refused: %s", url.c_str(), why.c_str());
    HttpResponse response;
    response.url = url;
    response.error = why;
    post(std::move(response), std::move(callback));
}

void HttpClient::get(const std::string& url, Callback callback) {
    if (!hasAllowedScheme(url)) {
        refuse(url, "only http and https URLs are fetched", std::move(callback));
        return;
    }
    if (!multi_) {
        refuse(url, "transfers cannot be started", std::move(callback));
        return;
    }
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Only waiting requests count here, not running ones. With maxWaiting_ at 2, a third
        // request is refused while two still sit in the queue.
        if (stopping_ || queue_.size() >= maxWaiting_) {
            const std::string why = std::to_string(queue_.size()) + " requests already waiting";
            // The message is built under the lock because it reads queue_; logging and posting
            // then happen without it.
            lock.unlock();
            refuse(url, why, std::move(callback));
            return;
        }
        queue_.push_back(Request{url, std::move(callback)});
        // The first accepted request starts the thread. Checking under mutex_ keeps two callers
        // from both starting one.
        if (!worker_.joinable())
            worker_ = std::thread([this] { workerMain(); });
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::workerMain() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::set<CURL*> active;  // easy handles in `multi`; this thread's own
    for (;;) {
        std::vector<Request> starting;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                break;
            // Requests are only collected here and started after the lock is released, because
            // startTransfer locks mutex_ itself. With a limit of 4 and 3 active, one request is
            // taken.
            while (active.size() + starting.size() < maxRunning_ && !queue_.empty()) {
                starting.push_back(std::move(queue_.front()));
                queue_.pop_front();
                // Raised under the same lock as the pop, so waitForPendingRequests cannot see an
                // empty queue and a zero count while a request is in hand.
                ++running_;
            }
        }
        for (Request& request : starting) {
            if (CURL* easy = static_cast<CURL*>(startTransfer(std::move(request))))
                active.insert(easy);
        }
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            const int code = int(message->data.result);
            curl_multi_remove_handle(multi, message->easy_handle);
            active.erase(message->easy_handle);
            finishTransfer(transfer, code);
        }
        // Wakes at once when a request arrives (curl_multi_wakeup), else when a socket is ready.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Shutting down: what is under way is dropped without a response.
    for (CURL* easy : active) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        // The handle leaves the multi before it is cleaned up, and the Transfer goes last because
        // the handle still points into it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        delete transfer;
    }
}

// Returns the easy handle, or null when the transfer could not start. In that case finishTransfer
// has already posted the failure and lowered running_, so the caller has nothing to undo.
void* HttpClient::startTransfer(Request request) {
    double connectTimeout, totalTimeout;
    size_t cap;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        connectTimeout = connectTimeout_;
        totalTimeout = totalTimeout_;
        cap = maxBodyBytes_;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->callback = std::move(request.callback);
    transfer->response.url = request.url;
    transfer->cap = cap;
    transfer->easy = curl_easy_init();
    CURL* curl = transfer->easy;
    if (!curl) {
        transfer->response.error = "cannot start a transfer";
        finishTransfer(transfer.release(), -1);
        return nullptr;
    }
    const std::string& url = transfer->response.url;
    curl_easy_setopt(curl, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects get the same limit as the first URL, which hasAllowedScheme checked; a redirect to
    // a file: address is not followed.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, HttpClient::kMaxRedirects);
    // Keeps libcurl from using signals for timeouts, which do not mix with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // libcurl wants whole milliseconds as a long: 2.5 seconds become 2500.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(totalTimeout * 1000));
    // Stops early when the server announces a length over the cap. onBody still has to count, as a
    // length may not be announced.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(cap));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    // Progress reporting is off by default, and onProgress would never be called without this.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), curl) != CURLM_OK) {
        transfer->response.error = "cannot start a transfer";
        finishTransfer(transfer.release(), -1);
        return nullptr;
    }
    transfer.release();  // owned through its handle's private pointer until it finishes
    return curl;
}

// `code` is the transfer's CURLcode, or -1 when it never started.
void HttpClient::finishTransfer(Transfer* transfer, int code) {
    // Takes ownership, so the Transfer is freed on every way out, after its handle has been
    // cleaned up below.
    std::unique_ptr<Transfer> owned(transfer);
    HttpResponse& response = owned->response;
    if (code >= 0) {
        curl_easy_getinfo(owned->easy, CURLINFO_RESPONSE_CODE, &response.status);
        const auto result = static_cast<CURLcode>(code);
        // Tested first because an overflow ends as a plain write error, which would hide the real
        // cause.
        if (owned->overflowed || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "response body larger than " + std::to_string(owned->cap) + " bytes";
        } else if (result != CURLE_OK) {
            response.error = owned->errorText[0] ? owned->errorText : curl_easy_strerror(result);
        } else if (response.status < 200 || response.status > 299) {
            // A 404 is a completed transfer for libcurl, so the status has to be checked here. The
            // received body stays in the response beside the error.
            response.error = "HTTP status " + std::to_string(response.status);
        } else {
            response.succeeded = true;
        }
    }
    if (owned->easy)
        curl_easy_cleanup(owned->easy);
    if (!response.succeeded)
        ENGINE_LOG_WARN("HttpClient: GET '%s' failed: %s", response.url.c_str(),
                        response.error.c_str());
    post(std::move(response), std::move(owned->callback));
    // The count drops only after the response is posted, so once waitForPendingRequests returns
    // true, the finished responses have been handed to the main-thread queue.
    std::lock_guard<std::mutex> lock(mutex_);
    --running_;
    if (queue_.empty() && running_ == 0)
        idle_.notify_all();
}

// True once nothing is waiting or running, at once if that already holds; false on timeout. It
// does not wait for the posted callbacks to run.
bool HttpClient::waitForPendingRequests(double timeoutSeconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [this] { return queue_.empty() && running_ == 0; });
}

}  // namespace engine
