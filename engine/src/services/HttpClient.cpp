// The HTTP worker. libcurl runs one transfer at a time; the size cap is enforced while the body
// streams in, so an oversized or endless body never grows past it in memory.
#include "engine/services/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

namespace engine {
namespace {

struct Transfer {
    std::string* body;
    size_t cap;
    bool overflowed = false;
    const std::atomic<bool>* stopping;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const size_t room = transfer->cap - transfer->body->size();
    if (bytes > room) {
        transfer->body->append(data, room);
        transfer->overflowed = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    transfer->body->append(data, bytes);
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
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

std::atomic<bool>& workerStopping() {
    static std::atomic<bool> flag{false};
    return flag;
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
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    workerStopping() = true;
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
    curl_global_cleanup();
}

void HttpClient::setTimeouts(double connectSeconds, double totalSeconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    connectTimeout_ = connectSeconds;
    totalTimeout_ = totalSeconds;
}

void HttpClient::setMaxBodyBytes(size_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    maxBodyBytes_ = bytes;
}

void HttpClient::post(HttpResponse response, Callback callback) {
    auto shared = std::make_shared<HttpResponse>(std::move(response));
    MainThreadQueue::instance().post([shared, callback = std::move(callback)] {
        if (callback)
            callback(*shared);
    });
}

void HttpClient::get(const std::string& url, Callback callback) {
    if (!hasAllowedScheme(url)) {
        ENGINE_LOG_WARN("HttpClient: '%s' is not an http or https URL, refused", url.c_str());
        HttpResponse response;
        response.url = url;
        response.error = "only http and https URLs are fetched";
        post(std::move(response), std::move(callback));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(Request{url, std::move(callback)});
        if (!worker_.joinable())
            worker_ = std::thread([this] { workerMain(); });
    }
    wake_.notify_one();
}

void HttpClient::workerMain() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        Request request = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();

        HttpResponse response = perform(request.url);
        if (!response.succeeded) {
            ENGINE_LOG_WARN("HttpClient: GET '%s' failed: %s", request.url.c_str(),
                            response.error.c_str());
        }
        post(std::move(response), std::move(request.callback));

        lock.lock();
        --busy_;
        if (queue_.empty() && busy_ == 0)
            idle_.notify_all();
    }
}

HttpResponse HttpClient::perform(const std::string& url) {
    double connectTimeout, totalTimeout;
    size_t cap;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        connectTimeout = connectTimeout_;
        totalTimeout = totalTimeout_;
        cap = maxBodyBytes_;
    }
    HttpResponse response;
    response.url = url;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    Transfer transfer{&response.body, cap, false, &workerStopping()};
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(totalTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(cap));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    if (transfer.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "response body larger than " + std::to_string(cap) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.succeeded = true;
    }
    return response;
}

bool HttpClient::waitForPendingRequests(double timeoutSeconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [this] { return queue_.empty() && busy_ == 0; });
}

}  // namespace engine
